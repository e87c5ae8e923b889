import QtQuick

// The season XP mark: a violet hexagon with "XP" on it.
Canvas {
    id: root

    implicitWidth: 30
    implicitHeight: 30
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height)
        const cx = width / 2, cy = height / 2, r = s * 0.48
        ctx.beginPath()
        for (let i = 0; i < 6; ++i) {
            const a = Math.PI / 3 * i - Math.PI / 2
            const x = cx + r * Math.cos(a), y = cy + r * Math.sin(a)
            if (i === 0) ctx.moveTo(x, y); else ctx.lineTo(x, y)
        }
        ctx.closePath()
        const g = ctx.createLinearGradient(0, cy - r, 0, cy + r)
        g.addColorStop(0, "#b46cff")
        g.addColorStop(1, "#5d1ba8")
        ctx.fillStyle = g
        ctx.fill()
        ctx.lineWidth = Math.max(1, s * 0.06)
        ctx.strokeStyle = "#ffffff"
        ctx.stroke()
        ctx.fillStyle = "#ffffff"
        ctx.font = "bold " + Math.round(s * 0.38) + "px sans-serif"
        ctx.textAlign = "center"
        ctx.textBaseline = "middle"
        ctx.fillText("XP", cx, cy + s * 0.02)
    }
}
