import QtQuick
import Zorv.Ui

// A sub-menu tile: the caller's destination (or action) behind a SubMenuViewNewStyle face.
SubMenuButtonStyle {
    id: root

    property string img: ""
    property real imageHeightPercent: 1
    property real paddingPercent: 0
    // The screen to open; the caller pushes it on activated().
    property Component destinationView: null

    signal activated(Component destination)

    overlayPercent: 1.0
    // The face draws its own caption; the style's centred label stays unseen.
    upColor: "transparent"
    heldColor: "transparent"
    onClicked: activated(destinationView)

    SubMenuViewNewStyle {
        text: root.text
        size: root.size
        tileWidth: root.tileWidth
        tileHeight: root.tileHeight
            img: root.img
            imageHeightPercent: root.imageHeightPercent
    }
}
