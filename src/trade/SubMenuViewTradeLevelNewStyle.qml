import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Squad

// The trader level tile's face: its caption on the left, the level on a badge at the right end.
Item {
    id: root

    property string text: ""
    property size size: Qt.size(1, 1)
    property real tileWidth: 1
    property real tileHeight: 1
    property real imageHeightPercent: 0.8
    property int tradeLevel: 1
    readonly property real tileW: size.width * tileWidth
    readonly property real tileH: size.height * tileHeight

    width: tileW
    height: tileH

    SubMenuTextView {
        // Up to the badge, a circle centred in the right half: the caption never runs under it.
        captionWidth: root.tileW * 0.75 - Math.min(root.tileW * 0.5, root.tileH * root.imageHeightPercent) / 2 - 16
        text: root.text
        size: root.size
        tileWidth: root.tileWidth
        tileHeight: root.tileHeight
    }

    Item {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.tileW * 0.5
        height: root.tileH * root.imageHeightPercent
        TradeLevelBadge {
            objectName: "tradeLevelBadge"
            anchors.fill: parent
            level: root.tradeLevel
            fontSize: root.tileH * 0.22
        }
    }
}
