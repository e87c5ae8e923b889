import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews

// The detail of a card in the player's hands: the big card inside the radial menu, the line of its
// nation, league and club above it, and the decorations of the actions the opener offers. The
// screen decides nothing: it reports each sector's code (0 to 5; 7 for a guessed name) and the
// back button; the opener answers them.
Item {
    id: root

    required property var face
    property bool readOnly: false
    property bool showPutOrRemoveSale: false
    property bool showCheckPrice: false
    property bool forceRemove: false
    property string marketSellBuyText: ""
    property var marketSellBuyPrice: undefined
    property bool showTrash: false
    property bool showStats: false
    property bool showChangePos: false
    signal action(int code)
    signal closeRequested

    readonly property real w: width
    readonly property real h: height
    readonly property bool hasMarketPrice: marketSellBuyPrice !== undefined && marketSellBuyPrice !== null
    readonly property alias menu: menu

    // The modal frame's dim that openers show the detail in, under the detail's own backdrop: the
    // screen it opens over must not show through between the ring's labels.
    Rectangle {
        anchors.fill: parent
        color: ModalStyle.dimColor
        opacity: ModalStyle.dimOpacity
    }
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
        title: root.face && root.face.name ? root.face.name : ""
        showBack: true
        showCoins: false
        onBackRequested: root.closeRequested()
    }

    Text {
        objectName: "cardInfoLine"
        // Clear of the screen's edges; a long line shrinks to half its size at most, then ends in
        // an ellipsis rather than turning unreadable.
        width: root.w - 40
        x: 20
        y: 55
        horizontalAlignment: Text.AlignHCenter
        text: InspectRules.cardInfoLine(root.face || ({})).toUpperCase()
        color: "white"
        font: Fonts.dinRegular(23)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        elide: Text.ElideRight
        style: Text.Outline
        styleColor: Qt.rgba(0, 0, 0, 0.5)
    }

    WedgeView {
        id: menu
        objectName: "wedgeMenu"
        width: root.w
        height: root.w + 10
        y: (root.h - height) / 2
        destinationView: Component {
            BigCardView {
                face: root.face
                readOnly: root.readOnly
                onNameGuessed: root.action(7)
            }
        }
        onAction: index => root.action(index)
    }

    Item {
        id: decorations
        anchors.fill: parent
        readonly property real cy: root.h / 2

        SectorDecoration {
            objectName: "decoStats"
            visible: !root.readOnly && root.showStats
            icon: "stats_icon"; iconSide: 0.1 * root.w
            iconX: 0.16 * root.w; iconY: decorations.cy - 0.21 * root.w
            label: L10n.text("stats"); labelSize: 0.037 * root.w
            labelX: 0.125 * root.w; labelY: decorations.cy - 0.42 * root.w
        }
        SectorDecoration {
            objectName: "decoFavourite"
            visible: !root.readOnly
            icon: root.face && root.face.favorite ? "favourite_star_on" : "favourite_star_off"
            iconSide: 0.1 * root.w
            iconX: 0.84 * root.w; iconY: decorations.cy - 0.21 * root.w
            label: L10n.text("favourites"); labelSize: 0.037 * root.w
            labelX: 0.875 * root.w; labelY: decorations.cy - 0.42 * root.w
        }
        SectorDecoration {
            objectName: "decoQuickSell"
            visible: !root.readOnly
            icon: "such_coins"; iconSide: 0.07 * root.w
            iconX: 0.5 * root.w; iconY: decorations.cy + 0.36 * root.w
            value: String(root.face && root.face.price ? root.face.price : 0); valueSize: 0.05 * root.w
            valueX: 0.5 * root.w; valueY: decorations.cy + 0.43 * root.w
            label: L10n.text("quick_sell"); labelSize: 0.037 * root.w
            labelX: 0.5 * root.w; labelY: decorations.cy + 0.52 * root.w
        }
        SectorDecoration {
            objectName: "decoPositions"
            visible: root.showChangePos
            icon: "apply_consumable_icon"; iconSide: 0.075 * root.w
            iconX: 0.5 * root.w; iconY: decorations.cy - 0.435 * root.w
            value: root.face && root.face.cardId !== undefined ? InspectRules.localizedPositions(root.face.cardId) : "-"
            valueBold: true; valueSize: 0.037 * root.w
            valueX: 0.5 * root.w; valueY: decorations.cy - 0.365 * root.w
            label: L10n.text("positions"); labelSize: 0.037 * root.w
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
            label: root.forceRemove || (root.face && root.face.onSale) ? "Remove from sale" : "Put on sale"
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
