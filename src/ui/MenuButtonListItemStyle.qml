import QtQuick
import Zorv.Ui

// A list row `rowWidth` wide and rowWidth x itemRatio tall on the glass gradient.
TileButton {
    id: root

    property real rowWidth: 300
    property real itemRatio: 0.2
    property bool thinStroke: true
    property color backgroundStrokeColor: "#000000"
    property color foregroundColor: "#ffffff"
    property color foregroundColorPressed: "#283754"

    upColor: foregroundColorPressed
    heldColor: foregroundColor
    implicitWidth: rowWidth
    implicitHeight: rowWidth * itemRatio
    padding: 0

    background: GlassPanel {
        radius: 10
        rimColor: root.backgroundStrokeColor
        rimWidth: root.thinStroke ? 1 : 3
    }
}
