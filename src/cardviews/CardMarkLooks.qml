pragma Singleton

import QtQuick

// How each mark drawn in code looks: one table for every CardMark, built once rather than per
// mark (a grid of cards holds several marks per cell).
QtObject {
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
        // Two cards, one behind the other (duplicates, the collection): drawn, not a glyph, since
        // a lone box glyph reads as a character the font lacks.
        "menu_icon_2": { bg: "#1f2a38", fg: "#108ffa", glyph: "", shape: "card2", border: "#108ffa" },
        "menu_icon_2_filled": { bg: "#08f35c", fg: "#08f35c", glyph: "", shape: "card2", border: "#056b2a" },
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
        "icon_sort": { bg: "transparent", fg: "#ffffff", glyph: "⇅", shape: "none" },
        "icon_sort_filled": { bg: "transparent", fg: "#08f35c", glyph: "⇅", shape: "none" },
        "icon_duplicates": { bg: "transparent", fg: "#ffffff", glyph: "⇵", shape: "none" },
        "icon_duplicates_filled": { bg: "transparent", fg: "#08f35c", glyph: "⇵", shape: "none" },
        "icon_male": { bg: "transparent", fg: "#08f35c", glyph: "♂", shape: "none" },
        "icon_female": { bg: "transparent", fg: "#08f35c", glyph: "♀", shape: "none" },
        "icon_male_female": { bg: "transparent", fg: "#ffffff", glyph: "⚥", shape: "none" },
        "dummy": { bg: "transparent", fg: "transparent", glyph: "", shape: "none" }
    })
}
