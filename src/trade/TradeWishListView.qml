import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Menus
import Zorv.Squad
import Zorv.Trade

// The trade wish list: up to 20 catalogue cards the player would like to receive, shown to every
// trade partner. Cards come from the catalogue browser, which offers neither listed cards nor
// cards above the trade maximum; a listed card opens its detail, from which it can be removed.
Item {
    id: root

    property StackView navigation: null
    property TradeWishListObservableObject model: TradeWishListObservableObject {}
    property CardFiltersInfo cardFiltersInfoForResult: CardFiltersInfo {}
    property var item: null
    property bool showCards: false
    property bool showToast: false
    property string error: ""
    property bool showInfoDialog: false
    readonly property bool isTablet: width > 600

    objectName: "tradeWishListView"

    signal backRequested

    function addPressed() {
        if (root.model.count > 19) {
            root.error = L10n.text("wishlist_max_cards")
            toastDelay.restart()
            return
        }
        root.cardFiltersInfoForResult.cardName = ""
        root.showCards = true
        const screen = Navigator.push(root.navigation, chooser, {})
        if (!screen) root.showCards = false
    }

    Timer {
        id: toastDelay
        interval: 500
        onTriggered: root.showToast = true
    }

    MenuPicture {
        anchors.fill: parent
        name: "background_seasons"
        stretch: true
    }

    MyCustomNavigationBar {
        id: bar
        z: 10
        width: root.width
        title: ""
        showBack: true
        showCoins: false
        onBackRequested: root.backRequested()
    }

    Row {
        id: caption
        anchors.top: bar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5
        ShadowText {
            objectName: "maxOverallCaption"
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.format("wishlist_max_overall", [root.model.maxTradeOverall])
            font: Fonts.dinBold(20)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
        TradeHelpIcon {
            objectName: "wishlistHelp"
            anchors.verticalCenter: parent.verticalCenter
            onTapped: root.showInfoDialog = true
        }
    }

    Item {
        id: content
        anchors.top: caption.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16

        OmbrelGridView {
            objectName: "wishlistGrid"
            visible: root.model.count > 0
            anchors.top: parent.top
            anchors.bottom: addButton.top
            width: parent.width
            items: root.model.items
            cols: root.isTablet ? 5 : 3
            rowsPadding: 5
            colsPadding: 5
            ratio: 1 / 1.09
            zoomed: false
            viewBuilder: Component {
                SBCardView {
                    property var cellItem
                    filled: true
                    name: cellItem ? cellItem.name : ""
                    overall: cellItem ? cellItem.overall : 0
                    position: cellItem ? cellItem.position : ""
                    look: cellItem ? cellItem.look : "gold"
                    emptyCardIcon: "empty_card_draft"
                }
            }
            onClicked: face => root.item = face
        }
        InfoText {
            objectName: "emptyWishList"
            visible: root.model.count === 0
            anchors.fill: parent
            anchors.bottomMargin: addButton.height
            size: root.height / 30
            text: L10n.text("empty_wish_list")
        }
        MyImageButton {
            id: addButton
            objectName: "addButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 50
            width: 50
            img: "image://art/icon_add"
            MouseArea {
                anchors.fill: parent
                onClicked: root.addPressed()
            }
        }
    }

    Component {
        id: chooser
        AllCardsView {
            filters: root.cardFiltersInfoForResult
            pickMode: true
            readOnly: true
            excludeCardIds: root.model.excludedCardIds
            onCardClicked: face => {
                root.showCards = false
                root.model.addCard(face.cardId)
            }
            StackView.onRemoved: root.showCards = false
        }
    }

    Loader {
        objectName: "wishlistDetail"
        active: root.item !== null
        anchors.fill: parent
        z: 30
        sourceComponent: InspectCardView {
            face: root.item
            readOnly: true
            showTrash: true
            showPutOrRemoveSale: false
            showCheckPrice: false
            forceRemove: false
            showStats: false
            showChangePos: false
            marketSellBuyText: ""
            onAction: code => {
                if (code === 5) {
                    root.model.removeCard(root.item.cardId)
                    root.item = null
                } else if (code === 3) {
                    root.item = null
                }
            }
            onCloseRequested: root.item = null
        }
    }

    ModalView {
        isPresented: root.showInfoDialog
        onDismissRequested: root.showInfoDialog = false
        InfoDialogView {
            objectName: "wishlistInfo"
            isDisplayed: root.showInfoDialog
            title: ""
            desciption: L10n.format("trade_info_max", [root.model.shownLevel, root.model.maxTradeOverall])
            onDismissRequested: root.showInfoDialog = false
        }
    }

    Popup {
        isPresented: root.showToast
        autohideIn: 3
        onDismissRequested: root.showToast = false
        ToastView { text: root.error }
    }
}
