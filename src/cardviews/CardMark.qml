import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// One named mark or icon of the card views. Names the painted art knows come from it; the small
// marks (corner marks, status icons, filter icons) are drawn here in code.
Item {
    id: root

    property string name: ""
    // Template marks take this colour (stamina icon, first-owner mark).
    property color tint: "white"

    readonly property var looks: ({
        "new_card": { bg: "#ff7a00", fg: "#ffffff", glyph: "NEW", shape: "pill" },
        "star_circle": { bg: "#f5c400", fg: "#3a2a00", glyph: "★", shape: "circle" },
        "star_favourite": { bg: "transparent", fg: "#f5c400", glyph: "★", shape: "none" },
        "checkbox_on": { bg: "#108ffa", fg: "#ffffff", glyph: "✓", shape: "square" },
        "checkbox_off": { bg: "#20262e", fg: "#ffffff", glyph: "", shape: "square", border: "#ffffff" },
        "tick_circle": { bg: "#22b14c", fg: "#ffffff", glyph: "✓", shape: "circle" },
        "market_circle": { bg: "#108ffa", fg: "#ffffff", glyph: "$", shape: "circle" },
        "num_circle": { bg: "#e0262f", fg: "#ffffff", glyph: "", shape: "circle" },
        "club_style": { bg: "transparent", fg: "#c8ccd2", glyph: "◆", shape: "none" },
        "first_owner": { bg: "transparent", fg: "tint", glyph: "①", shape: "none" },
        "stamina_icon": { bg: "transparent", fg: "tint", glyph: "⚡", shape: "none" },
        "injury": { bg: "#ffffff", fg: "#d0021b", glyph: "✚", shape: "circle" },
        "red_card": { bg: "#d0021b", fg: "#d0021b", glyph: "", shape: "card" },
        "yellow_card": { bg: "#f8d12f", fg: "#f8d12f", glyph: "", shape: "card" },
        "yellow2": { bg: "#f8d12f", fg: "#f8d12f", glyph: "", shape: "card2" },
        "tick": { bg: "#22b14c", fg: "#ffffff", glyph: "✓", shape: "circle" },
        "substitution_circle": { bg: "#4a5563", fg: "#ffffff", glyph: "⇅", shape: "circle" },
        "filter_on": { bg: "#108ffa", fg: "#108ffa", glyph: "", shape: "fill" },
        "filter_off": { bg: "#1f2a38", fg: "#1f2a38", glyph: "", shape: "fill" },
        "icon_pitch": { bg: "transparent", fg: "#108ffa", glyph: "▦", shape: "none" },
        "icon_rating": { bg: "transparent", fg: "#108ffa", glyph: "★", shape: "none" },
        "menu_icon_2": { bg: "transparent", fg: "#108ffa", glyph: "▯", shape: "none" },
        "menu_icon_2_filled": { bg: "transparent", fg: "#08f35c", glyph: "▮", shape: "none" },
        "icon_flag": { bg: "transparent", fg: "#108ffa", glyph: "⚑", shape: "none" },
        "icon_league": { bg: "transparent", fg: "#108ffa", glyph: "♛", shape: "none" },
        "icon_club": { bg: "transparent", fg: "#108ffa", glyph: "♞", shape: "none" },
        "favourites_icon": { bg: "transparent", fg: "#108ffa", glyph: "☆", shape: "none" },
        "favourites_icon_filled": { bg: "transparent", fg: "#f5c400", glyph: "★", shape: "none" },
        "favourites_icon_filled_not": { bg: "transparent", fg: "#8a8f98", glyph: "★", shape: "none" },
        "round_more_vert_white_48dp": { bg: "transparent", fg: "#ffffff", glyph: "⋮", shape: "none" },
        "round_more_vert_green_48dp": { bg: "transparent", fg: "#08f35c", glyph: "⋮", shape: "none" },
        "icon_zoom_in": { bg: "transparent", fg: "#ffffff", glyph: "⊕", shape: "none" },
        "icon_zoom_out": { bg: "transparent", fg: "#08f35c", glyph: "⊖", shape: "none" },
        "icon_duplicates": { bg: "transparent", fg: "#ffffff", glyph: "⇵", shape: "none" },
        "icon_duplicates_filled": { bg: "transparent", fg: "#08f35c", glyph: "⇵", shape: "none" },
        "icon_male": { bg: "transparent", fg: "#08f35c", glyph: "♂", shape: "none" },
        "icon_female": { bg: "transparent", fg: "#08f35c", glyph: "♀", shape: "none" },
        "icon_male_female": { bg: "transparent", fg: "#ffffff", glyph: "⚥", shape: "none" },
        "dummy": { bg: "transparent", fg: "transparent", glyph: "", shape: "none" }
    })
    readonly property var look: looks[name] !== undefined ? looks[name] : null
    readonly property bool fromArt: look === null && name.length > 0 && CardFaces.knowsArt(name)
    readonly property color fg: look === null ? "transparent" : (look.fg === "tint" ? tint : look.fg)

    implicitWidth: 24
    implicitHeight: 24

    Image {
        anchors.fill: parent
        visible: root.fromArt
        source: root.fromArt ? "image://art/" + root.name : ""
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(Math.ceil(root.width * 2), Math.ceil(root.height * 2))
        cache: true
        smooth: true
    }

    // Square marks sit in the middle of whatever box they are given.
    Item {
        id: box

        readonly property real side: Math.min(root.width, root.height)
        anchors.centerIn: parent
        width: root.look && root.look.shape === "pill" ? root.width : (root.look && root.look.shape === "fill" ? root.width : side)
        height: root.look && root.look.shape === "pill" ? Math.min(root.height, root.width * 0.5) : (root.look && root.look.shape === "fill" ? root.height : side)
        visible: root.look !== null

        Rectangle {
            anchors.fill: parent
            visible: root.look !== null && ["circle", "square", "pill", "fill"].indexOf(root.look.shape) >= 0
            radius: !root.look ? 0 : root.look.shape === "circle" ? width / 2
                    : root.look.shape === "pill" ? height / 2 : root.look.shape === "square" ? width * 0.18 : 4
            color: root.look ? root.look.bg : "transparent"
            border.width: root.look && root.look.border ? Math.max(1, width / 12) : (root.look && root.look.shape === "circle" ? Math.max(1, width / 16) : 0)
            border.color: root.look && root.look.border ? root.look.border : Qt.rgba(1, 1, 1, 0.85)
        }

        Rectangle {
            visible: root.look !== null && (root.look.shape === "card" || root.look.shape === "card2")
            width: parent.width * 0.5
            height: parent.height * 0.7
            x: parent.width * (root.look && root.look.shape === "card2" ? 0.15 : 0.25)
            y: parent.height * 0.15
            radius: width * 0.12
            color: root.look ? root.look.bg : "transparent"
            border.width: 1
            border.color: Qt.darker(color, 1.4)
        }
        Rectangle {
            visible: root.look !== null && root.look.shape === "card2"
            width: parent.width * 0.5
            height: parent.height * 0.7
            x: parent.width * 0.35
            y: parent.height * 0.2
            radius: width * 0.12
            color: root.look ? root.look.bg : "transparent"
            border.width: 1
            border.color: Qt.darker(color, 1.4)
        }

        Text {
            objectName: "markGlyph"
            anchors.fill: parent
            text: root.look ? root.look.glyph : ""
            color: root.fg
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Math.max(1, root.look && root.look.shape === "pill" ? parent.height * 0.62
                                     : root.look && root.look.shape === "none" ? parent.height * 0.9 : parent.height * 0.66)
            font.family: Fonts.symbolFamily
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 1
        }
    }
}
