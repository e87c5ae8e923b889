import QtQuick

// A caption at the left edge of a tile, vertically centred.
Item {
    id: root

    property string text: ""
    property size size: Qt.size(1, 1)
    property real tileWidth: 1
    property real tileHeight: 1
    readonly property real tileW: size.width * tileWidth
    readonly property real tileH: size.height * tileHeight
    // How wide the caption may run before it shrinks: the whole tile, or up to a picture beside it.
    property real captionWidth: tileW - 20

    width: tileW
    height: tileH

    SubMenuCaption {
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        objectName: "subMenuCaption"
        width: Math.max(1, root.captionWidth)
        text: root.text
        pixelSize: root.tileH * 0.22
    }
}
