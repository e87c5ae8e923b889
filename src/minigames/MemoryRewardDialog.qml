import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards

// The end of a memory game: the result, the pack already stored, OK and play again.
Item {
    id: root

    property bool isDisplayed: false
    property var rewardItem: ({})
    property string title: ""
    property string description: ""
    property var playAgainFun: null
    signal dismissRequested

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 20

    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: root.width - 20
        spacing: 10

        DialogHeaderView {
            Layout.alignment: Qt.AlignHCenter
            isDisplayed: root.isDisplayed
            title: root.title.toUpperCase()
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.description
            color: Colors.fromHex("#ffffff")
            font: Fonts.dinRegular(20)
        }
        RewardItemView {
            objectName: "memoryReward"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 120
            Layout.preferredWidth: 120
            reward: root.rewardItem
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 10
            spacing: 10

            StdButtonStyle {
                objectName: "okButton"
                Layout.preferredWidth: 100
                text: L10n.text("ok").toUpperCase()
                onClicked: root.dismissRequested()
            }
            StdButtonStyle {
                objectName: "playAgainButton"
                Layout.preferredWidth: 100
                minimumScale: 0.5
                text: L10n.text("play_again").toUpperCase()
                onClicked: {
                    root.dismissRequested()
                    // The property holds a callback; Qt 6.4's qmllint cannot tell a var from a method.
                    if (root.playAgainFun) root.playAgainFun() // qmllint disable type
                }
            }
        }
    }
}
