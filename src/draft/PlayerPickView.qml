import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Draft

// The screen of a player-pick pack: one card is picked out of the offered ones and kept (a pack
// bought from a list is paid at that moment); the owned copy is then shown with its actions.
// `session` is the pack screens' opening session: its pickCards and keepPick(index).
Item {
    id: root
    objectName: "playerPick"

    required property var session
    property string packImage: session && session.pack && session.pack.image ? session.pack.image : "image://art/pack_gold"
    // Taken once: keeping a card clears the session's offer.
    property var cards: []
    property bool modalIsDisplayed: false
    // The refusal the toast shows (a favourite is never sold); empty while none is shown.
    property string refusalText: ""
    // One tap picks: set by the first accepted tap, so a fast second tap adds nothing.
    property bool picking: false
    readonly property bool picked: pickedCard.owned

    signal closeRequested

    Component.onCompleted: cards = session ? session.pickCards : []

    // The first tap keeps its card; every later tap, however fast, is ignored. A refused keep (the
    // balance no longer covers the pack) leaves the offer open.
    function pick(card, index) {
        if (root.picking || root.picked) return false
        root.picking = true
        if (!root.session.keepPick(index)) {
            root.picking = false
            return false
        }
        // The card is in the club; without its copy to show there is nothing left to choose.
        if (!pickedCard.attach(card.cardId)) root.closeRequested()
        return true
    }

    PickedCardModel { id: pickedCard }

    Loader {
        anchors.fill: parent
        active: !root.picked
        sourceComponent: ChoosePlayerPickView {
            packImage: root.packImage
            cards: root.cards
            onCardChoosen: (card, index) => root.pick(card, index)
        }
    }

    Loader {
        anchors.fill: parent
        active: root.picked
        sourceComponent: InspectCardView {
            face: CardFaces.inventory(pickedCard.cardId, pickedCard.favorite)
            onAction: code => {
                if (code === 1) {
                    if (pickedCard.favorite) root.refusalText = L10n.text("cant_sell_card_favorite")
                    else root.modalIsDisplayed = !root.modalIsDisplayed
                } else if (code === 5) pickedCard.toggleFavorite()
                else if (code === -1) root.closeRequested()
            }
            onCloseRequested: root.closeRequested()
        }
    }

    ModalBottomView {
        anchors.fill: parent
        isPresented: root.modalIsDisplayed
        onDismissRequested: root.modalIsDisplayed = false

        CoinsDialogView {
            width: root.width * 0.85
            isDisplayed: root.modalIsDisplayed
            title: L10n.text("quick_sell")
            desciption: L10n.format("would_you_sell_card", [root.modalIsDisplayed ? pickedCard.quickSellValue : 0])
            coins: root.modalIsDisplayed ? pickedCard.quickSellValue : 0
            onAction: {
                root.modalIsDisplayed = false
                if (pickedCard.quickSell()) root.closeRequested()
                else root.refusalText = pickedCard.refusal
            }
            onDismissRequested: root.modalIsDisplayed = false
        }
    }

    TextToast {
        objectName: "pickRefusalToast"
        isPresented: root.refusalText !== ""
        text: root.refusalText
        onDismissRequested: root.refusalText = ""
    }
}
