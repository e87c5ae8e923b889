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
    backgroundImage: "image://art/maziaje2"

    function open(component) {
        Navigator.push(root.navigation, component, {})
    }

    // The tiles' own glass is nearly white on this light picture: here they are smoked, so their
    // white captions read.
    component SmokedGlass: GlassPanel {
        radius: 15
        topColor: "#d0303a48"
        bottomColor: "#e0141a22"
        rimColor: "#80000000"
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
                background: SmokedGlass {}
                destinationView: traderLevel
                onActivated: destination => root.open(destination)
                onVisibleChanged: if (visible) root.tradeLevel = MarketMenuState.shownTradeLevel()
                Component.onCompleted: root.tradeLevel = MarketMenuState.shownTradeLevel()
            }
            // The two tiles share the row so that both captions come out at one size: each gets
            // the width its caption needs beside its picture, at the size both fit.
            Row {
                id: pair
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: area.width * 0.02
                readonly property string listingsText: L10n.text("my_transfer_list").toUpperCase()
                readonly property string wishText: "Wish list".toUpperCase()
                // A caption's room beside its picture is half its tile less 16 (the picture takes
                // the right half while it is narrower than the tile is high).
                readonly property real total: area.width * (root.tileWidth - 0.02)
                readonly property real scale: Math.max(0.01, (total / 2 - 32) / Math.max(1, listingsWidth.width + wishWidth.width))
                readonly property real listingsShare: Math.max(0.25, Math.min(0.75, 2 * (scale * listingsWidth.width + 16) / total))
                TextMetrics {
                    id: listingsWidth
                    font: Fonts.dinBold(100)
                    text: pair.listingsText
                }
                TextMetrics {
                    id: wishWidth
                    font: Fonts.dinBold(100)
                    text: pair.wishText
                }
                OneSubMenuNewStyle {
                    objectName: "tile_my_listings"
                    size: area.measured
                    tileWidth: (root.tileWidth - 0.02) * pair.listingsShare
                    tileHeight: root.tileHeight
                    text: pair.listingsText
                    img: "my_transfers"
                    background: SmokedGlass {}
                    onActivated: root.open(myListings)
                }
                OneSubMenuNewStyle {
                    objectName: "tile_wish_list"
                    size: area.measured
                    tileWidth: (root.tileWidth - 0.02) * (1 - pair.listingsShare)
                    tileHeight: root.tileHeight
                    text: pair.wishText
                    img: "wishlist2"
                    background: SmokedGlass {}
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
                    background: SmokedGlass {}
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
                    background: SmokedGlass {}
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
