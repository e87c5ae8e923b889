import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Market

// The listings of one kind in a grid; a tap shows the listing with what may be done with it:
// collect a sold one, take an unsold one off the market, or clear one whose card is gone.
Item {
    id: root

    required property MyTransfersObservableObject model
    property bool forCard: true
    property var item: null
    property bool showNotFoundDialog: false
    property bool modalRemoveFromSaleDisplayed: false
    property bool finalizeDialogDisplayed: false

    readonly property ListingListModel listings: root.forCard ? root.model.items : root.model.clubItems
    // What a listing's detail and its sheets cover: the whole screen of the tabs (its bar and
    // its tab bar), so the detail's own back arrow is the only one and nothing shows through.
    property Item cover: root

    objectName: root.forCard ? "myTransfersListView" : "myClubTransfersListView"

    function select(listing) {
        root.item = listing
        root.modalRemoveFromSaleDisplayed = false
        root.finalizeDialogDisplayed = false
        if (!listing.found) root.showNotFoundDialog = true
    }
    // After a removal or a collection: the listing leaves the grid and the detail closes.
    function dropSelected() {
        if (root.item) {
            if (root.forCard) root.model.removeItem(root.item.guid)
            else root.model.removeClubItem(root.item.guid)
        }
        root.item = null
    }

    InfoText {
        anchors.centerIn: parent
        visible: root.listings.count === 0
        text: L10n.text("market_no_listings")
        size: Math.max(1, root.height / 30)
    }
    OmbrelGridView {
        objectName: "listingsGrid"
        anchors.fill: parent
        visible: root.listings.count > 0
        items: root.listings
        cols: 3
        ratio: 0.7
        viewBuilder: root.forCard ? sellCell : clubCell
        onClicked: listing => root.select(listing)
    }
    Component {
        id: sellCell
        SellItemView {}
    }
    Component {
        id: clubCell
        MyClubItemOnSaleView {}
    }

    // The inspect code of the listing's menu: the coins entry collects a sold listing, the market
    // entry takes an unsold one off, the close entry closes.
    function inspectAction(code) {
        if (!root.item) return
        if (code === 1 && root.item.sold) root.finalizeDialogDisplayed = true
        else if (code === 2 && !root.item.sold) root.modalRemoveFromSaleDisplayed = true
        else if (code === 3) root.item = null
    }

    // The detail and its sheets, drawn over `cover` (they stay this view's, and go with it).
    Item {
        objectName: "listingLayer"
        parent: root.cover
        anchors.fill: parent
        z: 500
        visible: root.item !== null

        // The selected listing's owned card or badge, read only, with the listing's price.
        Loader {
            objectName: "listingDetail"
            anchors.fill: parent
            active: root.item !== null && root.item.found === true
            sourceComponent: root.forCard ? inspectCard : inspectBadge
        }
        Component {
            id: inspectCard
            InspectCardView {
                objectName: "listingInspect"
                face: root.item ? root.item.ownedFace : ({})
                readOnly: true
                showPutOrRemoveSale: root.item !== null && !root.item.sold
                showCheckPrice: false
                forceRemove: true
                marketSellBuyText: root.finalizeDialogDisplayed ? "" : root.item && root.item.sold ? L10n.text("get_your_coins") : L10n.text("your_price")
                marketSellBuyPrice: root.item && root.item.price !== undefined ? root.item.price : 0
                onAction: code => root.inspectAction(code)
                onCloseRequested: root.item = null
            }
        }
        Component {
            id: inspectBadge
            InspectInventoryItemView {
                objectName: "listingInspect"
                inventoryItem: root.item ? { clubId: root.item.clubId, face: root.item.ownedFace, onSale: true } : null
                readOnly: true
                showPutOrRemoveSale: root.item !== null && !root.item.sold
                showCheckPrice: false
                forceRemove: true
                marketSellBuyText: root.finalizeDialogDisplayed ? "" : root.item && root.item.sold ? L10n.text("get_your_coins") : L10n.text("your_price")
                marketSellBuyPrice: root.item && root.item.price !== undefined ? root.item.price : 0
                onAction: code => root.inspectAction(code)
                onCloseRequested: root.item = null
            }
        }

        ModalBottomView {
            isPresented: root.item !== null && (root.finalizeDialogDisplayed || root.modalRemoveFromSaleDisplayed)
            cancellable: true
            onDismissRequested: {
                root.finalizeDialogDisplayed = false
                root.modalRemoveFromSaleDisplayed = false
            }
            Column {
                width: root.width
                Loader {
                    width: parent.width
                    active: root.item !== null && root.finalizeDialogDisplayed
                    sourceComponent: SaleEndDialog {
                        objectName: root.forCard ? "finalizeSaleDialogView" : "finalizeSaleClubDialogView"
                        width: parent ? parent.width : 0
                        collecting: true
                        inventoryId: root.forCard ? root.item.inventoryId : 0
                        badgeId: root.forCard ? 0 : root.item.badgeId
                        guid: root.item.guid
                        coins: root.item.price !== undefined ? root.item.price : 0
                        onDismissRequested: root.finalizeDialogDisplayed = false
                        onDone: root.dropSelected()
                    }
                }
                Loader {
                    width: parent.width
                    active: root.item !== null && root.modalRemoveFromSaleDisplayed
                    sourceComponent: SaleEndDialog {
                        objectName: root.forCard ? "removeFromSaleDialogView" : "removeFromSaleClubDialogView"
                        width: parent ? parent.width : 0
                        collecting: false
                        inventoryId: root.forCard ? root.item.inventoryId : 0
                        badgeId: root.forCard ? 0 : root.item.badgeId
                        guid: root.item.guid
                        onDismissRequested: root.modalRemoveFromSaleDisplayed = false
                        onDone: root.dropSelected()
                    }
                }
            }
        }

        // A listing whose card left the device: it can only be cleared from the market.
        ModalBottomView {
            isPresented: root.showNotFoundDialog
            cancellable: true
            onDismissRequested: root.showNotFoundDialog = false
            MarketInfoDialogView {
                objectName: "notFoundDialog"
                width: root.width
                isDisplayed: root.showNotFoundDialog
                title: L10n.text("not_found")
                desciption: L10n.text("not_found_desc")
                buttonText: L10n.text("remove_from_market").toUpperCase()
                action: () => {
                    if (root.item) root.model.takeFromSale(root.item.guid, true)
                    root.item = null
                    root.showNotFoundDialog = false
                }
                onDismissRequested: root.showNotFoundDialog = false
            }
        }
    }
}
