import QtQuick

// A picture above a caption.
Item {
    id: root

    property string text: ""
    property size size: Qt.size(1, 1)
    property real tileWidth: 1
    property real tileHeight: 1
    property string img: ""
    property real paddingPercent: 0
    readonly property real tileW: size.width * tileWidth
    readonly property real tileH: size.height * tileHeight

    width: tileW
    height: tileH

    Column {
        anchors.fill: parent
        Item { width: 1; height: root.tileH * 0.05 }
        SubMenuPicture {
            width: root.tileW
            height: root.tileH * (0.65 - 2 * root.paddingPercent)
            y: root.tileH * root.paddingPercent
            img: root.img
        }
        Item { width: 1; height: root.tileH * 2 * root.paddingPercent }
        SubMenuCaption {
            objectName: "subMenuCaption"
            // Clear of the tile's rounded frame on both sides: a long caption shrinks rather than
            // run into the frame.
            x: root.tileW * 0.06
            width: root.tileW * 0.88
            height: root.tileH * 0.25
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            bold: false
            pixelSize: root.tileH * 0.18
        }
    }
}
