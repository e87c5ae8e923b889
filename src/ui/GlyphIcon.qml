import QtQuick
import Zorv.Ui

// Small line icons drawn in code: "chevron.left", "chevron.right", "close", "plus", "filter", "swap",
// "refresh".
Canvas {
    id: root

    property string glyph: "chevron.left"
    property color color: "white"
    property real lineWidth: Math.max(2, width / 9)

    implicitWidth: 24
    implicitHeight: 24
    onGlyphChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const w = width, h = height
        ctx.strokeStyle = root.color
        ctx.fillStyle = root.color
        ctx.lineWidth = root.lineWidth
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        switch (root.glyph) {
        case "chevron.right":
            ctx.moveTo(w * 0.35, h * 0.15); ctx.lineTo(w * 0.7, h * 0.5); ctx.lineTo(w * 0.35, h * 0.85)
            break
        case "close":
            ctx.moveTo(w * 0.2, h * 0.2); ctx.lineTo(w * 0.8, h * 0.8)
            ctx.moveTo(w * 0.8, h * 0.2); ctx.lineTo(w * 0.2, h * 0.8)
            break
        case "plus":
            ctx.moveTo(w * 0.5, h * 0.15); ctx.lineTo(w * 0.5, h * 0.85)
            ctx.moveTo(w * 0.15, h * 0.5); ctx.lineTo(w * 0.85, h * 0.5)
            break
        case "filter":
            ctx.moveTo(w * 0.15, h * 0.25); ctx.lineTo(w * 0.85, h * 0.25)
            ctx.moveTo(w * 0.3, h * 0.5); ctx.lineTo(w * 0.7, h * 0.5)
            ctx.moveTo(w * 0.42, h * 0.75); ctx.lineTo(w * 0.58, h * 0.75)
            break
        case "swap":
            ctx.moveTo(w * 0.15, h * 0.35); ctx.lineTo(w * 0.85, h * 0.35); ctx.lineTo(w * 0.65, h * 0.15)
            ctx.moveTo(w * 0.85, h * 0.65); ctx.lineTo(w * 0.15, h * 0.65); ctx.lineTo(w * 0.35, h * 0.85)
            break
        case "refresh": // a ring open at the top right, its arrowhead pointing on round
            ctx.arc(w * 0.5, h * 0.5, w * 0.32, -Math.PI * 0.3, Math.PI * 1.5, false)
            ctx.moveTo(w * 0.5, h * 0.04); ctx.lineTo(w * 0.62, h * 0.18); ctx.lineTo(w * 0.48, h * 0.3)
            break
        default: // chevron.left
            ctx.moveTo(w * 0.65, h * 0.15); ctx.lineTo(w * 0.3, h * 0.5); ctx.lineTo(w * 0.65, h * 0.85)
            break
        }
        ctx.stroke()
    }
}
