import QtQuick
import Zorv.Ui

// The sub-menu and pack-list tile: white label, glass panel pushed to the bottom of the tile.
TileButton {
    id: root

    property real tileWidth: 1
    property real tileHeight: 1
    property size size: Qt.size(1, 1)
    property real overlayPercent: 1
    // Over a light wallpaper the grey glass turns near white under the white caption: such a page
    // asks for the dark glass.
    property bool onLight: false

    readonly property real tileW: tileWidth * size.width
    readonly property real tileH: tileHeight * size.height

    implicitWidth: tileW
    implicitHeight: tileH
    padding: 0

    background: Item {
        clip: true

        GlassPanel {
            width: root.tileW
            height: root.tileH * Math.max(0, Math.min(1, root.overlayPercent))
            y: root.tileH - height
            radius: 15
            topColor: root.onLight ? "#e6313a52" : AppColors.glassTop
            bottomColor: root.onLight ? "#e61d2336" : AppColors.glassBottom
        }
    }
}
