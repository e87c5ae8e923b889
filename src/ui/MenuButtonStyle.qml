import QtQuick
import Zorv.Ui

// The main menu tile: laid out on fractions of `size` (or points with size 1 x 1) by tileLeft,
// tileTop, tileWidth and tileHeight, with the glass panel covering the bottom `overlayPercent` of
// the tile.
TileButton {
    id: root

    property real tileWidth: 1
    property real tileHeight: 1
    property real tileLeft: 0
    property real tileTop: 0
    property size size: Qt.size(1, 1)
    property real overlayPercent: 1
    // Carried for callers; the panel is always the glass gradient.
    property color backgroundColor: "#7ea4a4a4"
    property color backgroundColorPressed: "#7ea4a4a4"
    property color backgroundStrokeColor: "#000000"
    property color backgroundColorStrokePressed: "#000000"
    property color foregroundColor: "#ffffff"
    property color foregroundColorPressed: "#ffffff"

    readonly property real tileW: tileWidth * size.width
    readonly property real tileH: tileHeight * size.height

    // Up shows foregroundColorPressed, held shows foregroundColor, as the callers expect.
    upColor: foregroundColorPressed
    heldColor: foregroundColor
    x: size.width * tileLeft
    y: size.height * tileTop
    width: tileW
    height: tileH
    padding: 0

    background: Item {
        clip: true

        GlassPanel {
            width: root.tileW
            height: root.tileH * Math.max(0, Math.min(1, root.overlayPercent))
            y: root.tileH - height
            radius: 15
            rimColor: root.down ? root.backgroundColorStrokePressed : root.backgroundStrokeColor
        }
    }
}
