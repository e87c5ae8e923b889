pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Cardviews

// Catalogue cards in three equal columns (four zoomed) with 5 points between cells, rows built as
// they scroll in; a tap reports the row. The model gives each row its card face.
GridView {
    id: root

    property bool zoomed: false
    readonly property int columns: 3 + (zoomed ? 1 : 0)
    readonly property real cellW: Math.max(1, (width - (columns + 1) * 5) / columns)
    signal tapped(int row)

    leftMargin: 5
    topMargin: 5
    clip: true
    cellWidth: cellW + 5
    cellHeight: cellW * 1.09 + 5
    cacheBuffer: cellHeight * 2
    reuseItems: true

    delegate: Item {
        id: cell

        required property var face
        required property int index
        width: root.cellWidth
        height: root.cellHeight

        CardSBView {
            width: root.cellW
            height: root.cellW * 1.09
            face: cell.face
        }
        MouseArea {
            objectName: "cardCell" + cell.index
            anchors.fill: parent
            onClicked: root.tapped(cell.index)
        }
    }
}
