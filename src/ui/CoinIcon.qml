import QtQuick
import Zorv.Ui

// The game's coin, drawn in code: a gold disc with a darker rim and a raised "Z".
Canvas {
    id: root

    implicitWidth: 24
    implicitHeight: 24
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height)
        const cx = width / 2, cy = height / 2, r = s / 2
        if (r <= 0) return
        ctx.beginPath()
        ctx.arc(cx, cy, r, 0, 2 * Math.PI)
        ctx.fillStyle = "#9a6b12"
        ctx.fill()
        const g = ctx.createLinearGradient(cx - r, cy - r, cx + r, cy + r)
        g.addColorStop(0, "#fff1a8")
        g.addColorStop(0.45, "#f5c33b")
        g.addColorStop(1, "#c98a17")
        ctx.beginPath()
        ctx.arc(cx, cy, r * 0.84, 0, 2 * Math.PI)
        ctx.fillStyle = g
        ctx.fill()
        ctx.lineWidth = Math.max(1, s * 0.09)
        ctx.strokeStyle = "#a8740f"
        ctx.lineJoin = "round"
        ctx.lineCap = "round"
        ctx.beginPath()
        ctx.moveTo(cx - r * 0.34, cy - r * 0.36)
        ctx.lineTo(cx + r * 0.34, cy - r * 0.36)
        ctx.lineTo(cx - r * 0.34, cy + r * 0.36)
        ctx.lineTo(cx + r * 0.34, cy + r * 0.36)
        ctx.stroke()
    }
}
