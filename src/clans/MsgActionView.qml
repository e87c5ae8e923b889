import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// One action row of the message overlay: its name on the left and its button on the right.
Rectangle {
    id: root

    property string text: ""
    // A character drawn as the button's mark.
    property string icon: ""
    signal triggered

    height: 40
    radius: 15
    color: "#80a4a4a4"
    border.color: "black"
    border.width: 1

    ShadowText {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        font: Fonts.dinBold(20)
    }
    Text {
        objectName: "actionButton"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.icon
        font.pixelSize: 22
        color: "red"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.triggered()
    }
}
