import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Storage

// The detail of one club badge: the big badge inside the radial menu with the quick-sell,
// club-badge and market decorations the opener asks for. It reports the touched sector (0 to 5)
// and the back button; the opener answers them. The badge icon follows the equipped badge and the
// sale label the badge's market flag while the screen is open.
Item {
    id: root

    // {clubId, face, onSale}: the club's ObservableInventoryItem, or a pack result's badge.
    required property var inventoryItem
    property bool readOnly: false
    property bool showPutOrRemoveSale: false
    property bool showCheckPrice: false
    property bool forceRemove: false
    property string marketSellBuyText: ""
    property var marketSellBuyPrice: undefined
    property bool showTrash: false
    signal action(int code)
    signal closeRequested

    readonly property real w: width
    readonly property real h: height
    readonly property bool hasMarketPrice: marketSellBuyPrice !== undefined && marketSellBuyPrice !== null
    // A badge sold from a pack's results leaves a record without its club behind.
    readonly property double clubId: root.inventoryItem?.clubId ?? -1
    // A badge without its club is never the equipped one.
    readonly property bool equipped: clubId >= 0 && GameEnvironment.badge === clubId
    readonly property alias menu: menu

    Rectangle {
        anchors.fill: parent
        color: Colors.fromHex("#e0000000")
    }
    // The warm light behind the card: the art's "glow", stretched over the screen (the art paints
    // it in the light yellow the detail wants).
    Image {
        objectName: "inspectGlow"
        anchors.fill: parent
        source: "image://art/glow"
        fillMode: Image.Stretch
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
    }
    // The backdrop keeps taps from the screen below; one beyond the ring, below the bar,
    // closes the menu. Not in its first moments: the second tap of the double tap that opened
    // it is no wish to leave.
    MouseArea {
        id: backdrop
        objectName: "inspectBackdrop"
        property bool armed: false
        anchors.fill: parent
        onClicked: mouse => {
            const p = mapToItem(menu, mouse.x, mouse.y)
            if (backdrop.armed && mouse.y > 50 && menu.outsideRing(p.x, p.y)) root.closeRequested()
        }
        Timer {
            interval: 500
            running: true
            onTriggered: backdrop.armed = true
        }
    }

    MyCustomNavigationBar {
        width: root.w
        title: ""
        showBack: true
        showCoins: false
        onBackRequested: root.closeRequested()
    }

    WedgeView {
        id: menu
        objectName: "wedgeMenu"
        width: root.w
        height: root.w + 10
        y: (root.h - height) / 2
        destinationView: Component {
            BigInventoryItemView {
                face: root.inventoryItem ? root.inventoryItem.face : ({})
            }
        }
        onAction: index => root.action(index)
    }

    Item {
        id: decorations
        anchors.fill: parent
        readonly property real cy: root.h / 2

        SectorDecoration {
            objectName: "decoQuickSell"
            visible: !root.readOnly
            icon: "such_coins"; iconSide: 0.07 * root.w
            iconX: 0.5 * root.w; iconY: decorations.cy + 0.36 * root.w
            value: String(InspectRules.badgeQuickSellValue(root.clubId)); valueSize: 0.05 * root.w
            valueX: 0.5 * root.w; valueY: decorations.cy + 0.43 * root.w
            label: L10n.text("quick_sell"); labelSize: 0.04 * root.w
            labelX: 0.5 * root.w; labelY: decorations.cy + 0.52 * root.w
        }
        SectorDecoration {
            objectName: "decoBadge"
            visible: !root.readOnly
            icon: root.equipped ? "badge_on" : "badge_off"; iconSide: 0.1 * root.w
            iconX: 0.5 * root.w; iconY: decorations.cy - 0.41 * root.w
            label: L10n.text("change_badge"); labelSize: 0.04 * root.w
            labelX: 0.5 * root.w; labelY: decorations.cy - 0.55 * root.w
        }
        SectorDecoration {
            objectName: "decoTrash"
            visible: root.showTrash
            icon: "icon_trash"; iconSide: 0.1 * root.w
            iconX: 0.84 * root.w; iconY: decorations.cy - 0.21 * root.w
        }
        SectorDecoration {
            objectName: "decoMarketPrice"
            visible: root.hasMarketPrice
            icon: "such_coins"; iconSide: 0.07 * root.w
            iconX: 0.5 * root.w; iconY: decorations.cy + 0.36 * root.w
            value: root.hasMarketPrice ? String(root.marketSellBuyPrice) : ""
            valueColor: "#868c95"; valueSize: 0.05 * root.w
            valueX: 0.5 * root.w; valueY: decorations.cy + 0.43 * root.w
            label: root.marketSellBuyText; labelSize: 0.037 * root.w
            labelX: 0.5 * root.w; labelY: decorations.cy + 0.52 * root.w
        }
        SectorDecoration {
            objectName: "decoSale"
            visible: root.showPutOrRemoveSale
            icon: "compare_price_icon"; iconSide: 0.1 * root.w
            iconX: root.w / 6; iconY: decorations.cy + 0.2 * root.w
            label: root.forceRemove || (root.inventoryItem && root.inventoryItem.onSale) ? "Remove from sale" : "Put on sale"
            labelSize: 0.037 * root.w
            labelX: 0.13 * root.w; labelY: decorations.cy + 0.42 * root.w
        }
        SectorDecoration {
            objectName: "decoCheckPrice"
            visible: root.showCheckPrice
            icon: "list_on_transfer_market_icon"; iconSide: 0.1 * root.w
            iconX: 5 * root.w / 6; iconY: decorations.cy + 0.2 * root.w
            label: L10n.text("check_price"); labelSize: 0.037 * root.w
            labelX: 0.875 * root.w; labelY: decorations.cy + 0.42 * root.w
        }
    }
}
