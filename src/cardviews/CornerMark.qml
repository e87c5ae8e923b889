import QtQuick

// The mark in a cell's upper right corner (new, favourite, selection, on sale, count).
CardMark {
    required property real cellWidth
    required property real cellHeight

    // 0.19 of the cell wide, each mark at its own proportions inside that square.
    width: 0.19 * cellWidth
    height: width
    x: 0.905 * cellWidth - width / 2
    y: 0.2 * cellHeight - height / 2
}
