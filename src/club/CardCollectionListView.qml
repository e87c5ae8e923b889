import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// The cards of a collection in the standard grid, each faded while missing and with its owned
// count once owned. `items` are row numbers; `faceFor` and `countFor` answer a row's card and
// count, so a cell is only made when its row scrolls in.
OmbrelGridView {
    id: root

    // Called as (row, items): the list goes into the call so that a new list redraws cells whose
    // row number is unchanged.
    property var faceFor: function (row, items) { return ({}) }
    property var countFor: function (row, items) { return 0 }

    cols: 3
    rowsPadding: 5
    colsPadding: 5
    ratio: 1 / 1.09
    zoomed: false
    refreshCount: 0

    viewBuilder: Component {
        CollectionCardView {
            property var cellItem
            face: root.faceFor(cellItem, root.items)
            count: root.countFor(cellItem, root.items)
        }
    }
}
