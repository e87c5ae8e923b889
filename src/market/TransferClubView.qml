import QtQuick
import Zorv.Cardviews

// A listed club badge, ticked in its top right corner once sold.
Item {
    id: root

    required property var face
    property bool sold: false

    BadgeCellView { anchors.fill: parent; face: root.face }
    CornerMark { visible: root.sold; name: "tick_circle"; cellWidth: root.width; cellHeight: root.height }
}
