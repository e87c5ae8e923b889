import QtQuick
import Zorv.Base
import Zorv.Ui

// One side's offer: up to five card tiles, the coins and the side's status.
Rectangle {
    id: root

    property var cards: []
    property int coins: 0
    property string status: ""

    signal cardTapped(var card)
    signal cardHeld(var card)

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
            TradeCardTile {
                required property var modelData
                card: modelData
                emoji: modelData.emoji
                onTapped: root.cardTapped(modelData)
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.cardTapped(parent.modelData)
                    onPressAndHold: root.cardHeld(parent.modelData)
                }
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
