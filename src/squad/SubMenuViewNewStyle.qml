import QtQuick

// A caption on the left beside a picture in the right half; the caption shrinks rather than run
// under the picture.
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
        // The picture is a square centred in the right half (drawn a little smaller).
        captionWidth: root.img === "" ? root.tileW - 20
                      : root.tileW * 0.75 - Math.min(root.tileW * 0.5, root.tileH * root.imageHeightPercent) / 2 - 16
        text: root.text
        size: root.size
        tileWidth: root.tileWidth
        tileHeight: root.tileHeight
    }
}
