import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Cardviews
import Zorv.Market

// The market wish list: its cards and their prices, the refresh with its countdown, the card
// chooser, and buying a card from its detail.
Item {
    id: root

    required property MarketWishObservableObject model
    property StackView navigation: null
    property MyWishListItem item: null
    property bool showToast: false
    property string error: ""
    property bool modalBuyDisplayed: false
    property bool showInfoDialog: false

    signal backRequested

    objectName: "marketWishListView"

    function refresh() {
        if (root.model.count === 0) {
            root.error = L10n.text("wishlist_add_cards_first")
            root.showToast = true
        } else if (root.model.remainingSeconds < 1) {
            root.model.refreshPrices()
        }
    }
    // The detail's codes: the market entry buys a card on offer, the close entry closes, the trash
    // takes the card off the list.
    function inspectAction(code) {
        if (!root.item) return
        if (code === 1) {
            if (root.item.hasOffer) root.modalBuyDisplayed = true
        } else if (code === 3) {
            root.item = null
        } else if (code === 5) {
            root.model.removeItem(root.item.id)
            root.item = null
        }
    }
    function add() {
        if (root.model.count >= root.model.maxItems) {
            root.error = L10n.text("wishlist_max_cards")
            root.showToast = true
            return
        }
        const chooser = Navigator.push(root.navigation, cardChooser, {})
        if (!chooser) return
        chooser.cardClicked.connect(face => {
            root.model.addCard(face.cardId)
            root.navigation.pop()
        })
    }

    StdNavigationBar {
        anchors.fill: parent
        title: ""
        showCoins: false
        onBackRequested: root.backRequested()
        // The seasons stadium, as while the list loads: on the light stadium picture the white
        // caption and texts would not read.
        MenuPicture {
            anchors.fill: parent
            name: "background_seasons"
            stretch: true
        }

        Column {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 8

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5
                Text {
                    objectName: "caption"
                    anchors.verticalCenter: parent.verticalCenter
                    // The maximum the chooser applies, so the caption never promises more.
                    text: L10n.format("market_max_overall", [root.model.maxOverall])
                    color: "#ffffff"
                    font: Fonts.dinBold(20)
                    style: Text.Raised
                    styleColor: "#000000"
                }
                Image {
                    objectName: "wishHelpIcon"
                    width: 35
                    height: 35
                    fillMode: Image.PreserveAspectFit
                    source: "image://art/help_icon"
                    MouseArea { anchors.fill: parent; onClicked: root.showInfoDialog = true }
                }
            }
            Text {
                objectName: "wishError"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.model.error !== undefined
                text: root.model.error !== undefined ? root.model.error : ""
                color: "#ffffff"
                font: Fonts.dinRegular(16)
            }
            Item {
                width: parent.width
                height: parent.height - 150
                InfoText {
                    anchors.centerIn: parent
                    visible: root.model.count === 0
                    text: L10n.text("empty_wish_list")
                    size: Math.max(1, root.height / 30)
                }
                OmbrelGridView {
                    objectName: "wishGrid"
                    anchors.fill: parent
                    visible: root.model.count > 0
                    items: root.model
                    cols: 3
                    ratio: 0.7
                    viewBuilder: Component {
                        WishListItemView { inProgress: root.model.refreshPricesInProgress }
                    }
                    onClicked: entry => {
                        root.modalBuyDisplayed = false
                        root.item = entry
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                StdButtonStyle {
                    objectName: "refreshButton"
                    width: 100
                    minimumScale: 0.5
                    text: root.model.remainingSeconds >= 1 ? String(root.model.remainingSeconds)
                                                           : L10n.text("refresh_prices").toUpperCase()
                    onClicked: root.refresh()
                }
                StdButtonStyle {
                    objectName: "addButton"
                    width: 100
                    minimumScale: 0.5
                    text: L10n.text("add_card").toUpperCase()
                    onClicked: root.add()
                }
            }
        }
    }

    // The detail of a wish-list card, read only: its price on the market entry buys it when it has
    // an offer, the trash takes it off the list.
    Loader {
        objectName: "wishDetail"
        anchors.fill: parent
        active: root.item !== null
        sourceComponent: InspectCardView {
            objectName: "wishInspect"
            face: root.item ? root.item.face : ({})
            readOnly: true
            showPutOrRemoveSale: false
            showCheckPrice: false
            forceRemove: false
            showStats: false
            showChangePos: false
            showTrash: true
            marketSellBuyText: L10n.text("buy")
            marketSellBuyPrice: root.item && root.item.hasOffer ? root.item.price : undefined
            onAction: code => root.inspectAction(code)
            onCloseRequested: root.item = null
        }
    }

    ModalBottomView {
        isPresented: root.item !== null && root.modalBuyDisplayed
        cancellable: true
        onDismissRequested: root.modalBuyDisplayed = false
        Loader {
            width: root.width
            active: root.item !== null && root.modalBuyDisplayed
            sourceComponent: BuyDialogView {
                width: root.width
                item: root.item
                onDismissRequested: root.modalBuyDisplayed = false
            }
        }
    }

    ModalView {
        isPresented: root.showInfoDialog
        onDismissRequested: root.showInfoDialog = false
        InfoDialogView {
            objectName: "helpText"
            isDisplayed: root.showInfoDialog
            title: ""
            desciption: L10n.format("market_info_max", [root.model.shownLevel, root.model.maxOverall])
            onDismissRequested: root.showInfoDialog = false
        }
    }

    TextToast {
        isPresented: root.showToast
        text: root.error
        onDismissRequested: root.showToast = false
    }

    Component {
        id: cardChooser
        AllCardsView {
            pickMode: true
            readOnly: true
            excludeCardIds: root.model.excludedCardIds()
        }
    }
}
