import QtQuick
import QtQuick.Shapes

// Every line marked "finding" must be found, with the kind and anchor it names, and no other.
// Comments are no drawing: a Canvas { or a ★ written here is not found.
Rectangle {
    id: root

    /* Nor here: Gradient { "▲" } */
    gradient: Gradient { // finding Gradient #root
        GradientStop { position: 0; color: "#000000" }
    }

    Canvas { // finding Canvas @plainDrawing
        objectName: "plainDrawing"
        onPaint: {
            const ctx = getContext("2d")
            const re = /[{"]/g // a regular expression, not a string or a block
            ctx.fillText("{", 0, 0)
        }
    }

    Canvas {
        id: allowedRing
        onPaint: getContext("2d").reset()
    }

    Item {
        objectName: "marks"
        Text { text: "\u25B2" } // finding char:U+25B2 @marks
        Text { text: "\uD83D\uDC4D" } // finding char:U+1F44D @marks
        Text { text: '\u{1F381}' } // finding char:U+1F381 @marks
        Text { text: "✓ done" } // finding char:U+2713 @marks
        Text { text: "\u2191" } // finding char:U+2191 @marks
        Text { text: "\uE001" } // finding char:U+E001 @marks
        Text { text: "\u2764\uFE0F" } // finding char:U+2764 @marks, char:U+FE0F @marks
        Text { text: "#\u20E3" } // finding char:U+20E3 @marks
        Text { text: "\u201Cquoted\u201D · 3×2 − 1 ± 0 © 90° 10 € — fine" }
        Text { text: `${root.width} \u2715` } // finding char:U+2715 @marks
    }

    Shape { // finding Shape #root
        ShapePath { // finding ShapePath #root
            fillGradient: LinearGradient { x2: 10 } // finding LinearGradient #root
        }
    }

    Rectangle {
        id: preset
        gradient: Gradient.NightFade // finding gradient: #preset
    }

    GlyphIcon { // finding GlyphIcon #root
        glyph: "plus"
    }

    NumberAnimation on opacity { from: 0; to: 1 }
    QtObject {
        property var object: ({ gradient: "not an item's property" })
        function f() { if (root.width > 0) { return { Canvas: 1 } } return {} }
    }
}
