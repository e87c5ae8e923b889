import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews
import Zorv.Club
import Zorv.Customization

// The club badges the player owns: the search field and the duplicates tick over the grid; a badge
// opens in the radial menu to become the club badge, be quick sold, go on the market or have its
// price checked. With `onCardClicked` set the screen is a picker instead.
Item {
    id: root

    property var onCardClicked: null
    property bool modalIsDisplayed: false
    property bool modalPutOnSaleDisplayed: false
    property bool modalRemoveFromSaleDisplayed: false
    property bool modalCheckPriceDisplayed: false
    property ObservableInventoryItem inventoryItem: null
    property bool showClubInfoToast: false
    property bool showClubInfoAlreadyToast: false
    property bool showToastCantSellCard2: false
    readonly property alias model: badges
    signal backRequested

    objectName: "myBadgeListView"

    ClubBadgeListModel {
        id: badges
        owned: true
    }

    function tapped(index) {
        const item = badges.itemAt(index)
        if (root.onCardClicked) {
            // The property holds a callback; Qt 6.4's qmllint cannot tell a var from a method.
            root.onCardClicked(item) // qmllint disable type
            root.backRequested()
            return
        }
        root.inventoryItem = item
    }

    function action(code) {
        const item = root.inventoryItem
        if (!item) return
        switch (code) {
        case 0: root.modalCheckPriceDisplayed = true; break
        case 1:
            if (item.onSale) root.showToastCantSellCard2 = true
            else root.modalIsDisplayed = true
            break
        case 2:
            if (item.onSale) root.modalRemoveFromSaleDisplayed = true
            else root.modalPutOnSaleDisplayed = true
            break
        case 3: root.inventoryItem = null; break
        case 4:
            if (badges.setAsClubBadge(item) === "badge_already_set_info") root.showClubInfoAlreadyToast = true
            else root.showClubInfoToast = true
            break
        }
    }

    function quickSell() {
        const refused = badges.quickSell(root.inventoryItem)
        if (refused === "cant_sell_card_market") root.showToastCantSellCard2 = true
        root.inventoryItem = null
    }

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("badges").toUpperCase()
        backgroundImage: "image://art/tlotest"
        onBackRequested: root.backRequested()

        Item {
            id: searchRow
            width: parent.width
            height: 44
            SearchClubView {
                anchors.centerIn: parent
                width: parent.width * 0.6
                height: 30
                filters: badges.filters
            }
            Item {
                objectName: "duplicatesTick"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                RoundButtonFace { anchors.fill: parent }
                ClubIcon {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    name: "icon_duplicates"
                    color: badges.duplicatesChecked ? "#08f35c" : "white"
                }
                MouseArea { anchors.fill: parent; onClicked: badges.duplicatesChecked = !badges.duplicatesChecked }
            }
        }

        InfoText {
            objectName: "noBadgesText"
            anchors.centerIn: parent
            width: parent.width
            visible: badges.count === 0
            text: L10n.text(badges.duplicatesChecked ? "badges_no_duplicates" : "you_have_no_badges")
            size: Math.max(1, root.height / 30)
        }
        OmbrelGridView {
            objectName: "ownedBadgeGrid"
            anchors.top: searchRow.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            visible: badges.count > 0
            cols: root.width > 600 ? 5 : 3 // a tablet's wider window takes five a row
            ratio: 100 / 109
            items: Array.from(badges.faces).map((face, index) => ({face: face, index: index}))
            viewBuilder: Component {
                BadgeCellView {
                    property var cellItem
                    face: cellItem ? cellItem.face : ({})
                }
            }
            onClicked: item => root.tapped(item.index)
        }
    }

    Loader {
        anchors.fill: parent
        active: root.inventoryItem !== null
        sourceComponent: InspectInventoryItemView {
            objectName: "ownedBadgeDetail"
            inventoryItem: root.inventoryItem
            readOnly: false
            showPutOrRemoveSale: true
            showCheckPrice: true
            onAction: code => root.action(code)
            onCloseRequested: root.inventoryItem = null
        }
    }

    ModalBottomView {
        isPresented: root.modalIsDisplayed
        cancellable: true
        onDismissRequested: root.modalIsDisplayed = false
        CoinsDialogView {
            objectName: "quickSellDialog"
            width: root.width
            isDisplayed: root.modalIsDisplayed
            title: "Quick sell"
            desciption: L10n.text("item_sell_question")
            coins: root.inventoryItem ? InspectRules.badgeQuickSellValue(root.inventoryItem.clubId) : 0
            onAction: root.quickSell()
            onDismissRequested: root.modalIsDisplayed = false
        }
    }

    // The market's price check, listing and delisting of the selected badge.
    ModalBottomView {
        isPresented: root.modalCheckPriceDisplayed || root.modalPutOnSaleDisplayed || root.modalRemoveFromSaleDisplayed
        cancellable: true
        onDismissRequested: {
            root.modalCheckPriceDisplayed = false
            root.modalPutOnSaleDisplayed = false
            root.modalRemoveFromSaleDisplayed = false
        }
        Column {
            width: root.width
            MarketDialogLoader {
                objectName: "badgeCheckPriceDialog"
                width: parent.width
                dialog: MarketDialogs.checkPrice
                shown: root.modalCheckPriceDisplayed
                properties: ({ cardId: root.inventoryItem ? root.inventoryItem.clubId : 0, minPrice: root.inventoryItem ? InspectRules.badgeQuickSellValue(root.inventoryItem.clubId) : 0, forCard: false })
                onDismissRequested: root.modalCheckPriceDisplayed = false
            }
            MarketDialogLoader {
                objectName: "badgePutOnSaleDialog"
                width: parent.width
                dialog: MarketDialogs.putOnSaleClub
                shown: root.modalPutOnSaleDisplayed
                properties: ({ badgeId: root.inventoryItem ? root.inventoryItem.inventoryItemId : 0 })
                onDismissRequested: root.modalPutOnSaleDisplayed = false
                onSaleMarkChanged: value => { if (root.inventoryItem) root.inventoryItem.onSale = value }
            }
            MarketDialogLoader {
                objectName: "badgeRemoveFromSaleDialog"
                width: parent.width
                dialog: MarketDialogs.removeFromSaleClub
                shown: root.modalRemoveFromSaleDisplayed
                properties: ({ badgeId: root.inventoryItem ? root.inventoryItem.inventoryItemId : 0 })
                onDismissRequested: root.modalRemoveFromSaleDisplayed = false
                onSaleMarkChanged: value => { if (root.inventoryItem) root.inventoryItem.onSale = value }
            }
        }
    }

    TextToast {
        z: 300
        isPresented: root.showToastCantSellCard2
        text: L10n.text("cant_sell_card_market")
        onDismissRequested: root.showToastCantSellCard2 = false
    }
    TextToast {
        z: 300
        isPresented: root.showClubInfoToast
        text: L10n.text("change_badge_info")
        onDismissRequested: root.showClubInfoToast = false
    }
    TextToast {
        z: 300
        isPresented: root.showClubInfoAlreadyToast
        text: L10n.text("badge_already_set_info")
        onDismissRequested: root.showClubInfoAlreadyToast = false
    }
}
