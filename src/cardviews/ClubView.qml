import QtQuick

// An owned badge, marked while it is on sale.
Item {
    id: root

    required property var face
    property bool onSale: false

    BadgeCellView { anchors.fill: parent; face: root.face }
    CornerMark { visible: root.onSale; name: "market_circle"; cellWidth: root.width; cellHeight: root.height }
}
