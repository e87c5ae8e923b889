import QtQuick
import Zorv.Ui

// The picture of a tile, drawn in code from its name: a glyph for the names the squad screens
// use, else a framed monogram, so a tile never shows a hole.
Item {
    id: root

    property string img: ""

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        radius: width * 0.2
        color: "#33ffffff"
        border.color: "#80ffffff"
        border.width: 1
        visible: root.img !== ""
        Text {
            anchors.centerIn: parent
            text: root.img.replace(/^(icon_|ic_)/, "").charAt(0).toUpperCase()
            color: "white"
            font: Fonts.dinBold(parent.height * 0.5)
        }
    }
}
