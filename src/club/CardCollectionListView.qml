import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// The cards of a collection in the standard grid, each faded while missing and with its owned
// count once owned. `items` are row numbers; `faceFor` and `countFor` answer a row's card and
// count, so a cell is only made when its row scrolls in.
OmbrelGridView {
    id: root

    property var faceFor: function (row) { return ({}) }
    property var countFor: function (row) { return 0 }

    cols: 3
    rowsPadding: 5
    colsPadding: 5
    ratio: 1 / 1.09
    zoomed: false
    refreshCount: 0

    viewBuilder: Component {
        CollectionCardView {
            property var cellItem
            // The list reference makes a new list redraw cells whose row number is unchanged.
            face: { root.items; return root.faceFor(cellItem) }
            count: { root.items; return root.countFor(cellItem) }
        }
    }
}
