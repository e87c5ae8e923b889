import QtQuick
import Zorv.Packs

// The tunnel behind the tunnel phase, painted: rings narrowing to a bright mouth, tinted by the
// tunnel picture's name (each card kind's tunnel gets its own tint) and mirrored left to right.
Canvas {
    id: root

    property string imageName: ""   // empty: the generic tunnel

    readonly property var tint: {
        if (imageName.length === 0) return ["#0b1a3a", "#2f6fd6", "#d9ecff"]
        let h = 0
        for (let i = 0; i < imageName.length; ++i) h = (h * 31 + imageName.charCodeAt(i)) % 360
        return [Qt.hsla(h / 360, 0.7, 0.08, 1), Qt.hsla(h / 360, 0.75, 0.45, 1), Qt.hsla(h / 360, 0.9, 0.88, 1)]
    }

    onTintChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const cx = width / 2, cy = height * 0.45
        const g = ctx.createRadialGradient(cx, cy, 0, cx, cy, Math.max(width, height) * 0.75)
        g.addColorStop(0, tint[2])
        g.addColorStop(0.18, tint[1])
        g.addColorStop(1, tint[0])
        ctx.fillStyle = g
        ctx.fillRect(0, 0, width, height)
        // Rings: the tunnel's arches, symmetric about the centre line.
        ctx.strokeStyle = Qt.rgba(1, 1, 1, 0.18)
        for (let i = 1; i <= 9; ++i) {
            const r = Math.pow(i / 9, 1.6) * Math.max(width, height) * 0.8
            ctx.lineWidth = 1 + i * 0.8
            ctx.beginPath()
            ctx.ellipse(cx - r, cy - r * 1.15, 2 * r, 2 * r * 1.15)
            ctx.stroke()
        }
        // Light beams from the mouth.
        ctx.fillStyle = Qt.rgba(1, 1, 1, 0.06)
        for (let k = 0; k < 12; ++k) {
            const a = k * Math.PI / 6
            ctx.beginPath()
            ctx.moveTo(cx, cy)
            ctx.lineTo(cx + Math.cos(a) * width * 2, cy + Math.sin(a) * width * 2)
            ctx.lineTo(cx + Math.cos(a + 0.12) * width * 2, cy + Math.sin(a + 0.12) * width * 2)
            ctx.closePath()
            ctx.fill()
        }
    }
}
