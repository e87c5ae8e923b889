import QtQuick
import Zorv.Ui

// A small gold trophy, drawn in code, for toasts whose icon is not a picture file.
Canvas {
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height)
        if (s <= 0) return
        const x = (width - s) / 2, y = (height - s) / 2
        ctx.fillStyle = "#f5c33b"
        ctx.strokeStyle = "#f5c33b"
        ctx.lineWidth = s * 0.06
        ctx.beginPath()
        ctx.moveTo(x + s * 0.25, y + s * 0.12)
        ctx.lineTo(x + s * 0.75, y + s * 0.12)
        ctx.lineTo(x + s * 0.7, y + s * 0.45)
        ctx.quadraticCurveTo(x + s * 0.5, y + s * 0.62, x + s * 0.3, y + s * 0.45)
        ctx.closePath()
        ctx.fill()
        ctx.beginPath()
        ctx.arc(x + s * 0.22, y + s * 0.27, s * 0.1, Math.PI * 0.5, Math.PI * 1.5)
        ctx.stroke()
        ctx.beginPath()
        ctx.arc(x + s * 0.78, y + s * 0.27, s * 0.1, -Math.PI * 0.5, Math.PI * 0.5)
        ctx.stroke()
        ctx.fillRect(x + s * 0.45, y + s * 0.55, s * 0.1, s * 0.2)
        ctx.fillRect(x + s * 0.3, y + s * 0.75, s * 0.4, s * 0.1)
    }
}
