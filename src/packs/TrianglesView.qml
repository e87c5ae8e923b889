import QtQuick
import Zorv.Packs

// The triangle frame behind the walking-out card, gold, silver or team-of-the-week.
Canvas {
    id: root

    property string imageName: "triangles_gold"
    property bool side: false   // the single side triangle, pointing right
    // The side triangle on the left points left. Drawn mirrored here: a canvas turned by a
    // negative scale paints nothing in the software renderer.
    property bool pointsLeft: false

    readonly property color base: imageName === "triangles_silver" ? "#cfd6de"
                                : imageName === "triangles_totw" ? "#f0b93a" : "#f6d66f"

    onBaseChanged: requestPaint()
    onPointsLeftChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = base
        ctx.fillStyle = Qt.rgba(base.r, base.g, base.b, 0.12)
        // The strokes' sharp corners reach past their points: the outlines keep that far inside
        // the canvas, which cuts whatever lies outside it.
        const m = 3
        if (side) {
            ctx.lineWidth = 2
            ctx.beginPath()
            const back = pointsLeft ? width - m : m
            const tip = pointsLeft ? m : width - m
            ctx.moveTo(back, m)
            ctx.lineTo(tip, height / 2)
            ctx.lineTo(back, height - m)
            ctx.closePath()
            ctx.fill()
            ctx.stroke()
            return
        }
        for (let i = 0; i < 4; ++i) {
            const inset = m + i * width * 0.08
            ctx.lineWidth = 3 - i * 0.5
            ctx.globalAlpha = 1 - i * 0.2
            ctx.beginPath()
            ctx.moveTo(width / 2, inset)
            ctx.lineTo(width - inset, height - inset * 0.6)
            ctx.lineTo(inset, height - inset * 0.6)
            ctx.closePath()
            if (i === 0) ctx.fill()
            ctx.stroke()
        }
    }
}
