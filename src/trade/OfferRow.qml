import QtQuick
import Zorv.Base
import Zorv.Ui

// One side's offer: up to five card tiles, the coins and the side's status.
Rectangle {
    id: root

    property var cards: []
    property int coins: 0
    property string status: ""
    // The player's own offer: cards can be taken back; the partner's: cards are judged.
    property bool mine: false
    // Three tiles a line, so each card stays readable with its controls beside it; a fourth and
    // fifth card open a second line.
    readonly property int perLine: 3
    readonly property int lines: Math.max(1, Math.ceil(cards.length / perLine))
    readonly property real tileWidth: (width - 20 - (perLine - 1) * 6) / perLine
    readonly property real tileHeight: Math.min(88, tileWidth * 0.8)

    signal removeRequested(var card)
    signal reacted(var card, bool up)

    height: 20 + lines * tileHeight + (lines - 1) * 6 + 32
    radius: 10
    color: "#33ffffff"

    Flow {
        id: tiles
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        height: root.lines * root.tileHeight + (root.lines - 1) * 6
        spacing: 6
        Repeater {
            model: root.cards
            CardOutlinedView {
                required property var modelData
                card: modelData
                width: root.tileWidth
                height: root.tileHeight
                arrowAction: root.mine ? null : up => root.reacted(modelData, up)
                removeAction: root.mine ? () => root.removeRequested(modelData) : null
            }
        }
    }
    Text {
        anchors.centerIn: tiles
        visible: root.cards.length === 0
        text: L10n.text("trade_empty_offer")
        color: "#b0ffffff"
        font: Fonts.dinRegular(14)
    }
    Row {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 10
        spacing: 12
        Text {
            text: root.coins + " " + L10n.text("trade_coins")
            color: "#f3d77a"
            font: Fonts.dinBold(15)
        }
        Text {
            text: root.status
            color: "#ffffff"
            font: Fonts.dinRegular(14)
        }
    }
}
