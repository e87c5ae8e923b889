import QtQuick
import Zorv.Base
import Zorv.Ui

// The career figures of one owned card, with an OK button that closes the dialog.
Item {
    id: root

    property bool isDisplayed: true
    // Lines of { name, stat }: names already localised, figures as decimal text.
    property var playerStats: []
    signal dismissRequested

    implicitHeight: lines.height + buttons.height + 30

    Column {
        id: lines
        width: root.width
        spacing: 5
        Repeater {
            model: root.playerStats
            Item {
                required property var modelData
                width: lines.width
                height: 40
                Text {
                    x: 16 + 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.name
                    textFormat: Text.PlainText
                    color: "white"
                    font: Fonts.dinRegular(20)
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.stat
                    textFormat: Text.PlainText
                    color: "white"
                    font: Fonts.dinRegular(20)
                }
            }
        }
    }
    Row {
        id: buttons
        anchors.top: lines.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        StdButtonStyle {
            width: 100
            text: L10n.text("ok").toUpperCase()
            onClicked: {
                root.isDisplayed = false;
                root.dismissRequested();
            }
        }
    }
}
