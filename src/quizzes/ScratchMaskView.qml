import QtQuick

// The scratch cover over an unsolved logo: ten patterns ("scratch0" to "scratch9") of grey
// strokes that hide part of the badge, each the same on every draw.
Canvas {
    id: root

    property string mask: "scratch0"
    readonly property int pattern: Math.max(0, parseInt(mask.replace("scratch", "")) || 0)

    onPatternChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        // A small fixed generator, so each pattern always scratches the same way.
        let state = 7 + root.pattern * 7919
        function next() {
            state = (state * 1103515245 + 12345) % 2147483648
            return state / 2147483648
        }
        const w = width, h = height
        const strokes = 5 + root.pattern % 4
        ctx.lineCap = "round"
        for (let i = 0; i < strokes; ++i) {
            ctx.strokeStyle = i % 2 === 0 ? "#b8bcc0" : "#8f959b"
            ctx.lineWidth = h * (0.12 + 0.08 * next())
            ctx.beginPath()
            const y0 = h * next(), y1 = h * next()
            ctx.moveTo(-0.1 * w, y0)
            ctx.quadraticCurveTo(w * next(), h * next(), 1.1 * w, y1)
            ctx.stroke()
        }
    }
}
