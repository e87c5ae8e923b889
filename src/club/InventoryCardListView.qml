pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Club

// The player's own cards: three equal columns (four zoomed) with 5 points between cells, rows
// built as they scroll in. A ticked card carries the tick; a tap and a press held 0.5 s report
// the row.
GridView {
    id: root

    property bool zoomed: false
    property bool multiclickMode: false
    readonly property int columns: 3 + (zoomed ? 1 : 0)
    readonly property real cellW: Math.max(1, (width - (columns + 1) * 5) / columns)
    signal tapped(int row)
    signal longPressed(int row)

    leftMargin: 5
    clip: true
    cellWidth: cellW + 5
    cellHeight: cellW * 1.09 + 5
    cacheBuffer: cellHeight * 2
    reuseItems: true

    delegate: Item {
        id: cell

        required property var face
        required property bool checked
        required property int index
        width: root.cellWidth
        height: root.cellHeight

        CardView {
            width: root.cellW
            height: root.cellW * 1.09
            face: cell.face
            checked: cell.checked
            multiclickMode: root.multiclickMode
        }
        MouseArea {
            objectName: "cardCell" + cell.index
            anchors.fill: parent
            pressAndHoldInterval: 500
            onClicked: root.tapped(cell.index)
            onPressAndHold: root.longPressed(cell.index)
        }
    }
}
