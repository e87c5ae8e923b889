import QtQuick
import Zorv.Base
import Zorv.Ui

// A tile of the stadium editor: the current choice's picture over its caption.
Rectangle {
    id: root

    property string text: ""
    property string img: ""
    property real padding: 0.1
    signal activated

    radius: 10
    clip: true
    color: "#7ea4a4a4"
    border.color: "black"

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * root.padding / 2
        width: root.width * (1 - root.padding)
        height: root.height * (0.72 - root.padding)
        visible: root.img.length > 0 && root.img !== "pustak"
        source: visible ? "image://art/" + root.img : ""
        sourceSize.width: Math.round(width * 2)
        sourceSize.height: Math.round(height * 2)
        fillMode: Image.PreserveAspectFit
    }
    ShadowText {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.height * 0.05
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.text.toUpperCase()
        font: Fonts.dinBold(Math.max(1, root.height * 0.16))
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.activated()
    }
}
