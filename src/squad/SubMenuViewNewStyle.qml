import QtQuick

// A caption on the left over a picture that fills the right half.
Item {
    id: root

    property string text: ""
    property size size: Qt.size(1, 1)
    property real tileWidth: 1
    property real tileHeight: 1
    property string img: ""
    property real imageHeightPercent: 1
    readonly property real tileW: size.width * tileWidth
    readonly property real tileH: size.height * tileHeight

    width: tileW
    height: tileH

    SubMenuPicture {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.tileW * 0.5
        height: root.tileH * root.imageHeightPercent
        img: root.img
    }
    SubMenuTextView {
        text: root.text
        size: root.size
        tileWidth: root.tileWidth
        tileHeight: root.tileHeight
    }
}
