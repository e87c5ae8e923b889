import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Squad
import Zorv.Menus
import Zorv.Cardviews
import Zorv.Market
import Zorv.Trade

// The market's hub: the trader level, the player's listings, the wish list, every card to buy
// and, while real club images are allowed, every club badge.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property int tradeLevel: 1
    // A tile's share of the height and of the width.
    property real tileHeight: 0.18
    property real tileWidth: 0.8

    objectName: "transferMarketMenuView"
    title: L10n.text("transfer_market")
    titleColor: "#1c2430"
    backgroundImage: "image://art/maziaje2"

    function open(component) {
        Navigator.push(root.navigation, component, {})
    }

    Item {
        id: area
        anchors.fill: parent
        readonly property size measured: Qt.size(width, height)

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: area.height * 0.03

            // The level on its badge, as on the trade menu.
            OneSubMenuTradeLevelNewStyle {
                objectName: "tile_trade_level"
                anchors.horizontalCenter: parent.horizontalCenter
                size: area.measured
                tileWidth: root.tileWidth
                tileHeight: root.tileHeight
                text: L10n.text("trade_lvl").toUpperCase()
                tradeLevel: root.tradeLevel
                destinationView: traderLevel
                onActivated: destination => root.open(destination)
                onVisibleChanged: if (visible) root.tradeLevel = MarketMenuState.shownTradeLevel()
                Component.onCompleted: root.tradeLevel = MarketMenuState.shownTradeLevel()
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: area.width * 0.02
                OneSubMenuNewStyle {
                    objectName: "tile_my_listings"
                    size: area.measured
                    tileWidth: root.tileWidth / 2 - 0.01
                    tileHeight: root.tileHeight
                    text: L10n.text("my_transfer_list").toUpperCase()
                    img: "my_transfers"
                    onActivated: root.open(myListings)
                }
                OneSubMenuNewStyle {
                    objectName: "tile_wish_list"
                    size: area.measured
                    tileWidth: root.tileWidth / 2 - 0.01
                    tileHeight: root.tileHeight
                    text: "Wish list".toUpperCase()
                    img: "wishlist2"
                    onActivated: root.open(wishList)
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: area.width * 0.02
                readonly property bool clubs: MarketMenuState.clubsAllowed()
                OneSubMenuNewStyle {
                    objectName: "tile_cards"
                    size: area.measured
                    tileWidth: parent.clubs ? root.tileWidth / 2 - 0.01 : root.tileWidth
                    tileHeight: root.tileHeight
                    imageHeightPercent: 1
                    text: L10n.text("cards").toUpperCase()
                    img: "cards_transfers"
                    onActivated: root.open(allCards)
                }
                OneSubMenuNewStyle {
                    objectName: "tile_clubs"
                    visible: parent.clubs
                    size: area.measured
                    tileWidth: root.tileWidth / 2 - 0.01
                    tileHeight: root.tileHeight
                    imageHeightPercent: 1
                    text: L10n.text("clubs").toUpperCase()
                    img: "badges_transfers"
                    onActivated: Navigator.push(root.navigation, MenuCatalogue.component("allBadges"),
                                                MenuCatalogue.pushProperties("allBadges"))
                }
            }
        }
    }

    Component {
        id: traderLevel
        TradeLevelView {}
    }
    Component {
        id: myListings
        MyTransfersTabView {
            model: MyTransfersObservableObject {}
        }
    }
    Component {
        id: wishList
        MarketWishListMainView {
            model: MarketWishObservableObject {}
        }
    }
    Component {
        id: allCards
        AllCardsView {
            buyingMode: true
        }
    }
}
