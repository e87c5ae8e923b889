import QtQuick
import Zorv.Ui

// The picture of a tile, drawn by the art provider from its name (a tile icon, a club badge); a
// framed monogram stands in while it loads or when it cannot be drawn, so a tile never shows a hole.
Item {
    id: root

    property string img: ""

    Image {
        id: picture
        objectName: "tilePicture"
        anchors.centerIn: parent
        // A little inside the tile, so a long caption on the left stays clear of it.
        width: Math.min(parent.width, parent.height) * 0.82
        height: width
        visible: root.img !== "" && status === Image.Ready
        source: root.img !== "" ? "image://art/" + root.img : ""
        sourceSize.width: 256
        sourceSize.height: 256
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        radius: width * 0.2
        color: "#33ffffff"
        border.color: "#80ffffff"
        border.width: 1
        visible: root.img !== "" && !picture.visible
        Text {
            anchors.centerIn: parent
            text: root.img.replace(/^(icon_|ic_)/, "").charAt(0).toUpperCase()
            color: "white"
            font: Fonts.dinBold(parent.height * 0.5)
        }
    }
}
