import QtQuick
import Zorv.Ui

// The club screens' small action icons, drawn as glyphs.
Item {
    id: root

    property string name: ""
    property color color: "white"

    readonly property var glyphs: ({
        "icon_price_check": "₵?", "icon_coins": "¢", "icon_market": "$", "market_circle": "$",
        "icon_stats": "▤", "favourites_icon": "☆", "favourites_icon_filled": "★", "icon_cancel": "✕",
        "icon_select_all": "☑", "icon_duplicates": "❐", "menu_icon_2": "◧", "icon_coins_cards": "¢",
        "menu_icon_1": "▣", "icon_badges": "◆", "icon_club": "◈", "present_icon": "🎁", "accept_tick": "✓",
        "stats_icon": "▤", "favourite_star_on": "★", "favourite_star_off": "☆", "apply_consumable_icon": "⇄",
        "icon_trash": "🗑", "compare_price_icon": "⇅", "list_on_transfer_market_icon": "⌕",
        "badge_on": "◆", "badge_off": "◇", "menu_icon_2_filled": "◼",
        "kit_icon": "👕", "kit_icon_on": "👕", "icon_pencil_grey": "✎"
    })

    implicitWidth: 30
    implicitHeight: 30

    Text {
        anchors.centerIn: parent
        text: root.glyphs[root.name] !== undefined ? root.glyphs[root.name] : "•"
        color: root.name === "accept_tick" ? "#08f35c"
               : (root.name === "favourites_icon_filled" || root.name === "favourite_star_on"
                  || root.name === "badge_on" || root.name === "kit_icon_on" ? "#f5c400" : root.color)
        font.pixelSize: Math.min(root.width, root.height) * 0.8
        font.bold: true
    }
}
