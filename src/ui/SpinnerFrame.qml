import QtQuick
import Zorv.Ui

// One frame of the loading spinner, drawn in code: twelve spokes with a bright head that moves one
// step per frame over `frames` frames.
Canvas {
    id: root

    property int frame: 0
    property int frames: 19

    onFrameChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const w = width, h = height
        const s = Math.min(w, h)
        if (s <= 0) return
        const spokes = 12
        const head = (root.frame / Math.max(1, root.frames)) * spokes
        ctx.lineCap = "round"
        ctx.lineWidth = Math.max(1.5, s * 0.09)
        for (let i = 0; i < spokes; ++i) {
            const angle = i / spokes * 2 * Math.PI - Math.PI / 2
            let age = (head - i + spokes) % spokes
            const alpha = Math.max(0.15, 1 - age / spokes)
            ctx.strokeStyle = Qt.rgba(0.03 + 0.9 * alpha, 0.95, 0.36 + 0.5 * (1 - alpha), alpha)
            ctx.beginPath()
            ctx.moveTo(w / 2 + Math.cos(angle) * s * 0.22, h / 2 + Math.sin(angle) * s * 0.22)
            ctx.lineTo(w / 2 + Math.cos(angle) * s * 0.44, h / 2 + Math.sin(angle) * s * 0.44)
            ctx.stroke()
        }
    }
}
