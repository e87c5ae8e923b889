import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// One action row of the message overlay: its name on the left and its button on the right.
Rectangle {
    id: root

    property string text: ""
    // The art's picture on the button, inked red.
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
    Image {
        objectName: "actionButton"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        fillMode: Image.Stretch
        source: root.icon.length > 0 ? "image://art/" + root.icon + "?tint=ff0000" : ""
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.triggered()
    }
}
