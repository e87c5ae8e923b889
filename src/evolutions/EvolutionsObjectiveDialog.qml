import QtQuick
import Zorv.Base
import Zorv.Ui

// One task of the level under way: its name, what it asks for with the count so far, and OK.
// `isDisplayed` is the screen's flag, only read here; OK asks the screen to close the dialog.
Item {
    id: root

    property bool isDisplayed: true
    property string title: ""
    property string description: ""
    property int completed: 0
    property int total: 0
    signal dismissRequested

    implicitHeight: column.implicitHeight + 20
    height: implicitHeight

    Column {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: root.width - 40
        spacing: 10

        DialogHeaderView {
            anchors.horizontalCenter: parent.horizontalCenter
            isDisplayed: root.isDisplayed
            title: root.title
        }
        Text {
            objectName: "objectiveText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.description + " (" + Math.min(root.completed, root.total) + "/" + root.total + ")"
            color: "#ffffff"
            font.family: Fonts.family; font.weight: Font.Medium
            font.pixelSize: 20
        }
        StdButtonStyle {
            objectName: "objectiveOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            text: L10n.text("ok").toUpperCase()
            onClicked: root.dismissRequested()
        }
    }
}
