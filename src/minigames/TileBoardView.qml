import QtQuick
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Minigames

// The 2048 board: dark cells, the tiles as card pictures that slide on a spring, and at the end of
// a game the paid cards on the cells where the tiles were.
Item {
    id: root

    required property Game2048ObservableObject logic
    readonly property int n: Math.max(1, root.logic.boardSize)
    readonly property real side: Math.min(width, height) - Math.min(width, height) / 100 * 5
    readonly property real gap: side / 300 * 2
    readonly property real cell: side / n - (gap + gap / n)

    function cellX(c) { return gap + (gap + cell) * c }
    function cellY(r) { return gap + (gap + cell) * r }

    Item {
        id: board
        width: root.side
        height: root.side
        anchors.centerIn: parent
        clip: true

        Repeater {
            model: root.n * root.n
            TileView {
                required property int index
                x: root.cellX(Math.floor(index / root.n))
                y: root.cellY(index % root.n)
                width: root.cell
                height: root.cell
            }
        }

        Item {
            id: rewardLayer
            anchors.fill: parent
            z: 1
            visible: root.logic.showRewards
            opacity: visible ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }

            Repeater {
                model: root.logic.showRewards ? root.n * root.n : 0
                Item {
                    required property int index
                    readonly property int column: Math.floor(index / root.n)
                    readonly property int row: index % root.n
                    readonly property var columnList: root.logic.rewards[column]
                    readonly property var cardId: columnList && row < columnList.length ? columnList[row] : 0
                    x: root.cellX(column)
                    y: root.cellY(row)
                    width: root.cell
                    height: root.cell
                    CardSBView {
                        anchors.centerIn: parent
                        height: parent.height
                        width: height * 100 / 109
                        visible: parent.cardId > 0
                        face: parent.cardId > 0 ? CardFaces.card(parent.cardId) : null
                    }
                }
            }
        }

        Item {
            id: tileLayer
            anchors.fill: parent
            z: 1
            opacity: root.logic.showTiles ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }

            Repeater {
                model: root.logic.tiles
                TileView {
                    required property var tileId
                    required property var value
                    required property int column
                    required property int row
                    objectName: "tile_" + tileId
                    number: value
                    x: root.cellX(column)
                    y: root.cellY(row)
                    width: root.cell
                    height: root.cell
                    Behavior on x { SpringAnimation { spring: 28; damping: 1; mass: 1 } }
                    Behavior on y { SpringAnimation { spring: 28; damping: 1; mass: 1 } }
                }
            }
        }
    }
}
