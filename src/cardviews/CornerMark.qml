import QtQuick

// The mark in a cell's upper right corner (new, favourite, selection, on sale, count).
CardMark {
    required property real cellWidth
    required property real cellHeight

    width: 0.19 * cellWidth
    height: name === "new_card" ? width * 0.5 : width
    x: 0.905 * cellWidth - width / 2
    y: 0.2 * cellHeight - height / 2
}
