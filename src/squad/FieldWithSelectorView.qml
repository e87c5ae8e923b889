import QtQuick
import Zorv.Cardviews
import Zorv.Club
import Zorv.Squad

// The pitch with header in which an empty slot opens the card list of that slot's position and
// the card picked there goes into the slot. The list is My Cards over the player's club, else All
// Cards over the catalogue (or over the screen's own offer), each with its filter bar and search.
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
    // When set, the list offers only these catalogue cards.
    property var choosableCardIds: undefined
    // The list's filter state: the caller's, which it keeps for the run; else this pitch's own.
    property CardFiltersInfo filters: null
    // When set, the list offers only the cards it admits.
    property CardPickerFilter cardFilter: null

    readonly property CardFiltersInfo listFilters: root.filters || ownFilters
    // My Cards lists the club; All Cards the catalogue or a screen's own offer.
    readonly property bool listsOwnedCards: root.ownedCards && root.choosableCardIds === undefined

    signal backRequested

    CardFiltersInfo {
        id: ownFilters
    }

    // What the slot may take: the club's cards off the market or the offered cards, without the
    // squad's players. The lists show this offer under their own filters.
    CardPickerModel {
        id: cardPicker
        ownedCards: root.ownedCards
        withProCard: root.withProCard
        squad: root.squad
        restricted: root.choosableCardIds !== undefined
        choosableCardIds: root.choosableCardIds || []
        filter: root.cardFilter
    }

    // The list opens on the slot's own position with no name search; a bench slot lists every
    // position.
    function presetFilters(slot) {
        const f = root.listFilters;
        f.cardName = "";
        if (slot >= 0 && slot < 11)
            f.position = root.squad.slotPosition(slot);
        else if (slot >= 11)
            f.clearFilter("position");
    }

    function openList(slot) {
        root.chosenIndex = slot;
        root.presetFilters(slot);
        cardPicker.reload();
        root.showCards = true;
    }

    // The list has closed itself by now; the card goes in through the squad's own edit, which
    // refuses a player already in another slot.
    function pickOwned(face) {
        root.showCards = false;
        if (face && face.inventoryId !== undefined)
            cardPicker.pickInventoryId(face.inventoryId, root.chosenIndex);
    }
    function pickCatalogue(face) {
        root.showCards = false;
        if (face && face.cardId !== undefined)
            cardPicker.pickCardId(face.cardId, root.chosenIndex);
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
        onCardClicked: slot => root.openList(slot)
    }

    // Built only while shown, covering the whole screen as a pushed screen does: its back arrow
    // returns to the pitch.
    Loader {
        anchors.fill: parent
        z: 100
        active: root.showCards && root.listsOwnedCards
        sourceComponent: MyCardsView {
            objectName: "slotMyCards"
            filters: root.listFilters
            pickMode: true
            multiSellModeEnabled: false
            withProCard: root.withProCard
            onlyInventoryIds: cardPicker.inventoryIds
            onCardClicked: face => root.pickOwned(face)
            onCloseRequested: root.showCards = false
        }
    }
    Loader {
        anchors.fill: parent
        z: 100
        active: root.showCards && !root.listsOwnedCards
        sourceComponent: AllCardsView {
            objectName: "slotAllCards"
            filters: root.listFilters
            pickMode: true
            excludePlayerIds: cardPicker.squadPlayerIds
            // A screen's own offer lists only its cards, and an empty offer nothing (no ids at all
            // would list the whole catalogue).
            onlyCardIds: !cardPicker.restricted ? [] : (cardPicker.cardIds.length > 0 ? cardPicker.cardIds : [-1])
            showNotOwnedFilter: !cardPicker.restricted
            onCardClicked: face => root.pickCatalogue(face)
            onCloseRequested: root.showCards = false
        }
    }
}
