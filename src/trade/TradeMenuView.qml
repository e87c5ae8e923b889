import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Squad
import Zorv.Online
import Zorv.Cardviews
import Zorv.Trade

// The trade menu: the trader level, the trade wish list, a random trader from the queue, and a
// friend by his trade code, either inviting him or accepting his invitation. Each destination is
// built only when its tile is followed.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property int tradeLevel: 1
    readonly property real tileHeight: 0.18
    readonly property real tileWidth: 0.8

    signal closeRequested

    objectName: "tradeMenuView"
    title: L10n.text("exchange_menu")

    function refreshLevel() {
        root.tradeLevel = TradeLevelTable.storedLevel()
    }
    StackView.onActivated: refreshLevel()
    Component.onCompleted: refreshLevel()

    function open(component) {
        Navigator.push(root.navigation, component, {})
    }

    MenuPicture {
        anchors.fill: parent
        name: "background_seasons"
        stretch: true
    }

    Item {
        id: area
        anchors.fill: parent
        readonly property size measured: Qt.size(width, height)

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: area.height * 0.03

            OneSubMenuTradeLevelNewStyle {
                objectName: "tile_trade_level"
                anchors.horizontalCenter: parent.horizontalCenter
                size: area.measured
                tileWidth: root.tileWidth
                tileHeight: root.tileHeight
                text: L10n.text("trade_lvl").toUpperCase()
                tradeLevel: root.tradeLevel
                destinationView: levelScreen
                onActivated: destination => root.open(destination)
            }
            OneSubMenuNewStyle {
                objectName: "tile_trade_wishlist"
                anchors.horizontalCenter: parent.horizontalCenter
                size: area.measured
                tileWidth: root.tileWidth
                tileHeight: root.tileHeight
                imageHeightPercent: 1
                text: L10n.text("wishlist").toUpperCase()
                img: "wishlist"
                destinationView: wishListScreen
                onActivated: destination => root.open(destination)
            }
            OneSubMenuNewStyle {
                objectName: "tile_trade_random"
                anchors.horizontalCenter: parent.horizontalCenter
                size: area.measured
                tileWidth: root.tileWidth
                tileHeight: root.tileHeight
                imageHeightPercent: 1
                text: L10n.text("random_trader").toUpperCase()
                img: "random_trade"
                destinationView: tradeScreenComponent
                onActivated: destination => root.open(destination)
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: area.width * (1 - 2 * 0.432) / 3
                OneSubMenu {
                    objectName: "tile_trade_invite"
                    size: area.measured
                    tileWidth: 0.432
                    tileHeight: root.tileHeight
                    overlayPercent: 1.0
                    paddingPercent: 0.0
                    text: L10n.text("invite_friends").toUpperCase()
                    img: "invite_friends2"
                    destinationView: inviteScreen
                    onActivated: destination => root.open(destination)
                }
                OneSubMenu {
                    objectName: "tile_trade_invitations"
                    size: area.measured
                    tileWidth: 0.432
                    tileHeight: root.tileHeight
                    overlayPercent: 1.0
                    paddingPercent: 0.0
                    text: L10n.text("see_invitations").toUpperCase()
                    img: "see_invitations2"
                    destinationView: invitationsScreen
                    onActivated: destination => root.open(destination)
                }
            }
        }
    }

    Component {
        id: levelScreen
        TradeLevelView {}
    }
    Component {
        id: wishListScreen
        TradeWishListView {}
    }
    Component {
        id: tradeScreenComponent
        TradeView {}
    }
    Component {
        id: inviteScreen
        InviteFriendsView {
            forFriendly: false
            tradeScreen: tradeScreenComponent
        }
    }
    Component {
        id: invitationsScreen
        InvitationsView {
            forFriendly: false
            tradeScreen: tradeScreenComponent
        }
    }
}
