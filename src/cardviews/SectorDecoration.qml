import QtQuick
import Zorv.Base
import Zorv.Ui

// One decoration over a radial-menu sector: an icon centred at (iconX, iconY) in a square of
// `iconSide`, and up to two texts centred at their own points. It takes no touches, so they fall
// through to the sector below.
Item {
    id: root

    property string icon: ""
    property real iconSide: 0
    property real iconX: 0
    property real iconY: 0
    property string value: ""
    property color valueColor: "white"
    property real valueSize: 10
    property real valueX: 0
    property real valueY: 0
    property bool valueBold: false
    property string label: ""
    property real labelSize: 10
    property real labelX: 0
    property real labelY: 0
    readonly property real edgeMargin: 6

    anchors.fill: parent

    CoinIcon {
        visible: root.icon === "such_coins"
        width: root.iconSide
        height: root.iconSide
        x: root.iconX - width / 2
        y: root.iconY - height / 2
    }
    ClubIcon {
        visible: root.icon !== "such_coins" && root.icon !== ""
        name: root.icon
        width: root.iconSide
        height: root.iconSide
        x: root.iconX - width / 2
        y: root.iconY - height / 2
    }
    Text {
        visible: root.value !== ""
        text: root.value
        color: root.valueColor
        font: root.valueBold ? Fonts.dinBold(Math.max(1, root.valueSize)) : Fonts.dinRegular(Math.max(1, root.valueSize))
        x: root.valueX - width / 2
        y: root.valueY - height / 2
    }
    Text {
        visible: root.label !== ""
        text: root.label.toUpperCase()
        color: "#868c95"
        font: Fonts.dinRegular(Math.max(1, root.labelSize))
        // Centred on its point, but a long label ("REMOVE FROM SALE") beside the ring stays inside
        // the screen rather than losing its first letters past the edge.
        x: Math.max(root.edgeMargin, Math.min(root.width - width - root.edgeMargin, root.labelX - width / 2))
        y: root.labelY - height / 2
    }
}
