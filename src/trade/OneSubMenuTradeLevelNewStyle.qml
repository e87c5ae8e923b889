import QtQuick
import Zorv.Ui

// The trader level tile: a sub-menu tile whose face carries the level badge.
SubMenuButtonStyle {
    id: root

    property int tradeLevel: 1
    // The screen to open; the caller pushes it on activated().
    property Component destinationView: null

    signal activated(Component destination)

    overlayPercent: 1.0
    upColor: "transparent"
    heldColor: "transparent"
    onClicked: activated(destinationView)

    SubMenuViewTradeLevelNewStyle {
        text: root.text
        size: root.size
        tileWidth: root.tileWidth
        tileHeight: root.tileHeight
        imageHeightPercent: 0.8
        tradeLevel: root.tradeLevel
    }
}
