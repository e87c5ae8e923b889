import QtQuick
import Zorv.Ui

// The standard grid: equal cells in a fixed number of columns sharing the width, in a vertically
// scrolling list of rows built as they come into view. The last row keeps the column positions.
// A tap reports `clicked(item)`, a press held 0.5 s `longClicked(item)`.
Item {
    id: root

    property var items: []
    property Component viewBuilder: null   // declares `property var cellItem` to get its item
    property int cols: 3
    property real rowsPadding: 5           // kept for callers; the rows use the default spacing
    property real colsPadding: 5
    property real ratio: 1
    property bool zoomed: false
    property int refreshCount: 0
    signal clicked(var item)
    signal longClicked(var item)

    readonly property int itemCount: items ? (items.length !== undefined ? items.length : (items.count ?? 0)) : 0
    readonly property var layout: KitRules.gridLayout(itemCount, cols, zoomed, width, colsPadding, ratio)

    function itemAt(index) {
        if (!items || index < 0 || index >= itemCount) return undefined
        return items.get !== undefined && items.length === undefined ? items.get(index) : items[index]
    }

    ListView {
        id: rowsView

        anchors.fill: parent
        clip: true
        spacing: 8
        model: root.layout.rows + root.refreshCount * 0

        delegate: Row {
            id: gridRow

            required property int index
            readonly property int inRow: KitRules.itemsInRow(index, root.itemCount, root.cols, root.zoomed)

            x: (rowsView.width - root.layout.rowWidth) / 2
            spacing: 5

            Repeater {
                model: root.layout.cols

                Item {
                    id: cell

                    required property int index
                    readonly property int itemIndex: gridRow.index * root.layout.cols + index
                    readonly property bool filled: index < gridRow.inRow

                    objectName: "gridCell" + cell.itemIndex
                    width: root.layout.cellWidth
                    height: root.layout.cellHeight

                    Loader {
                        anchors.fill: parent
                        active: cell.filled && root.viewBuilder !== null
                        sourceComponent: root.viewBuilder
                        // The cell view receives its item when it declares `cellItem` (and `cellIndex`).
                        onLoaded: {
                            if ("cellItem" in item) item.cellItem = Qt.binding(() => root.itemAt(cell.itemIndex))
                            if ("cellIndex" in item) item.cellIndex = Qt.binding(() => cell.itemIndex)
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        enabled: cell.filled
                        pressAndHoldInterval: 500
                        onClicked: root.clicked(root.itemAt(cell.itemIndex))
                        onPressAndHold: root.longClicked(root.itemAt(cell.itemIndex))
                    }
                }
            }
        }
    }

    ScrollBarIndicator {
        flickable: rowsView
    }
}
