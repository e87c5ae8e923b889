import QtQuick
import Zorv.Packs
import Zorv.Ui

// The results of a large pack in a grid, all face up at once.
Item {
    id: root

    required property var session
    property real ratio: 1 / 1.09
    property bool isPad: false

    readonly property var visible_: session.visibleCards

    Component.onCompleted: session.revealAll()

    // Each cell carries its slot: the results are maps made afresh on every read, so a tapped
    // cell cannot be found again in the list by identity.
    readonly property var cardsWithIndex: root.session.cards.map((card, index) => ({ index: index, card: card }))

    OmbrelGridView {
        objectName: "bigPackGrid"
        anchors.fill: parent
        items: root.cardsWithIndex
        cols: root.isPad ? 5 : 3
        rowsPadding: 5
        colsPadding: 5
        ratio: root.ratio
        viewBuilder: Component {
            Item {
                property var cellItem
                property int cellIndex: -1
                PackCardTile {
                    objectName: "slot" + parent.cellIndex
                    anchors.fill: parent
                    // Hidden, space kept, while face down.
                    opacity: parent.cellIndex >= 0 && parent.cellIndex < root.visible_.length
                             && root.visible_[parent.cellIndex] === true ? 1 : 0
                    cardData: parent.cellItem ? parent.cellItem.card : ({})
                }
            }
        }
        onClicked: item => {
            if (item) root.session.select(item.index)
        }
    }
}
