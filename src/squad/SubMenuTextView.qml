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

    width: tileW
    height: tileH

    SubMenuCaption {
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        width: root.tileW - 20
        text: root.text
        pixelSize: root.tileH * 0.22
    }
}
