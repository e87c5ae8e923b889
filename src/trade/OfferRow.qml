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
    // Five tiles share the row.
    readonly property real tileWidth: Math.min(110, (width - 20 - 4 * 6) / 5)

    signal removeRequested(var card)
    signal reacted(var card, bool up)

    height: 140
    radius: 10
    color: "#33ffffff"

    Row {
        id: tiles
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 10
        spacing: 6
        Repeater {
            model: root.cards
            CardOutlinedView {
                required property var modelData
                card: modelData
                width: root.tileWidth
                height: Math.min(88, root.tileWidth * 0.8)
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
