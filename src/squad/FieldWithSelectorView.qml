import QtQuick
import Zorv.Squad

// The pitch with header in which an empty slot opens the card list of that slot's position and
// the card picked there goes into the slot.
Item {
    id: root

    required property SquadModel squad
    property bool useTrash: true
    property bool useSwap: true
    property string title: ""
    property bool ownedCards: true
    // Whether the player's pro card is offered beside the owned cards.
    property bool withProCard: false
    property int chosenIndex: -1
    property bool showCards: false
    property bool hideChemistry: false
    property bool showChemistryButton: true
    property string emptyCardIcon: "empty_card"
    property bool statsMode: false
    property string backgroundImage: "boiskozcieniem"
    // When set, the picker offers only these catalogue cards.
    property var choosableCardIds: undefined
    // When set, the picker offers only the cards it admits.
    property CardPickerFilter filters: null

    signal backRequested

    CardPickerModel {
        id: cardPicker
        ownedCards: root.ownedCards
        withProCard: root.withProCard
        squad: root.squad
        restricted: root.choosableCardIds !== undefined
        choosableCardIds: root.choosableCardIds || []
        filter: root.filters
    }

    FieldWithScoreView {
        anchors.fill: parent
        squad: root.squad
        useTrash: root.useTrash
        useSwap: root.useSwap
        hideChemistry: root.hideChemistry
        showChemistryButton: root.showChemistryButton
        emptyCardIcon: root.emptyCardIcon
        statsMode: root.statsMode
        backgroundImage: root.backgroundImage
        onBackRequested: root.backRequested()
        onCardClicked: slot => {
            root.chosenIndex = slot;
            cardPicker.cardName = "";
            // A starter slot lists its position; a bench slot lists every position.
            if (slot >= 0)
                cardPicker.position = slot < 11 ? root.squad.slotPosition(slot) : "";
            cardPicker.reload();
            root.showCards = true;
        }
    }

    Loader {
        anchors.fill: parent
        active: root.showCards
        z: 100
        sourceComponent: CardPickerView {
            picker: cardPicker
            slot: root.chosenIndex
            onBackRequested: root.showCards = false
            onPicked: row => {
                root.showCards = false;
                cardPicker.pick(row, root.chosenIndex);
            }
        }
    }
}
