import QtQuick
import Zorv.Ui

// One round result badge: a letter on a colour with a white rim.
Item {
    id: root

    property string letter: ""
    property color color: "grey"
    property real size: 20

    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.color
        border.color: "white"
        border.width: 2
    }

    ShadowText {
        anchors.centerIn: parent
        text: root.letter
        font: Fonts.dinBold(Math.max(1, root.size * 0.7))
        color: "white"
    }
}
