import QtQuick
import Zorv.Ui

// An upward double chevron in a ring, the evolutions' sign, drawn in code.
Canvas {
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height)
        if (s <= 0) return
        const cx = width / 2, cy = height / 2
        ctx.lineWidth = s * 0.06
        ctx.strokeStyle = "#08f35c"
        ctx.beginPath()
        ctx.arc(cx, cy, s * 0.44, 0, 2 * Math.PI)
        ctx.stroke()
        ctx.lineWidth = s * 0.09
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.strokeStyle = "#ffffff"
        for (const dy of [-0.12, 0.1]) {
            ctx.beginPath()
            ctx.moveTo(cx - s * 0.2, cy + s * (dy + 0.1))
            ctx.lineTo(cx, cy + s * (dy - 0.08))
            ctx.lineTo(cx + s * 0.2, cy + s * (dy + 0.1))
            ctx.stroke()
        }
    }
}
