import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// A bar of equal icon buttons with captions; `items` are QuickMenuItem objects, left to right. It
// lives with the card views because the club's and the card database's card lists raise it.
Rectangle {
    id: root

    property var items: []
    readonly property int n: Math.max(1, items ? items.length : 0)
    property int redraws: 0

    // An item's picture for its checked state. `version` is not used, but the binding that passes the
    // tap counter reads it, so every tap asks each item again (a bare read of the counter beside
    // the call would be dropped by the QML compiler).
    function imageOf(item, version) {
        return item.isChecked() ? item.imageChecked : item.imageUnchecked
    }
    // A tap runs here, not in the cell: an action that changes the items rebuilds the cells and
    // ends the context a cell's handler runs in.
    function run(item) {
        item.run()
        root.redraws++
    }

    color: Colors.fromHex("#464654")
    implicitWidth: 390
    implicitHeight: 80

    Row {
        anchors.fill: parent

        Repeater {
            model: root.items

            Item {
                id: cell

                required property var modelData
                required property int index
                objectName: "quickItem" + index
                width: root.width / root.n
                height: root.height

                Column {
                    anchors.fill: parent
                    Item { width: 1; height: root.height * 0.09 }
                    CardMark {
                        objectName: "quickImage"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(root.width / (2 * root.n), root.height * 0.55)
                        height: root.height * 0.55
                        name: root.imageOf(cell.modelData, root.redraws)
                    }
                    Item { width: 1; height: root.height * 0.09 }
                    Text {
                        width: cell.width
                        height: root.height * 0.21
                        horizontalAlignment: Text.AlignHCenter
                        text: cell.modelData.text.toUpperCase()
                        textFormat: Text.PlainText
                        color: "white"
                        font: Fonts.dinRegular(root.height * 0.21)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.max(1, root.height * 0.105)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        // A caption that does not fit at half size ends in an ellipsis by design.
                        readonly property bool mayElide: true
                    }
                }

                TapHandler {
                    onTapped: root.run(cell.modelData)
                }
            }
        }
    }
}
