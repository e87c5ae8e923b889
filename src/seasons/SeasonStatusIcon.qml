import QtQuick

// The round marks of the season cells: "tick" (claimed, green), "reward" (ready to claim, pink),
// "lock" (the paid line without the pass) and "empty" (not done yet, grey).
Canvas {
    id: root

    property string kind: "tick"

    implicitWidth: 30
    implicitHeight: 30
    onKindChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height)
        const cx = width / 2, cy = height / 2, r = s * 0.47
        if (root.kind === "lock") {
            ctx.strokeStyle = "#ffffff"
            ctx.fillStyle = "#ffffff"
            ctx.lineWidth = s * 0.1
            ctx.beginPath()
            ctx.arc(cx, cy - s * 0.08, s * 0.2, Math.PI, 0)
            ctx.stroke()
            ctx.fillRect(cx - s * 0.3, cy - s * 0.08, s * 0.6, s * 0.45)
            return
        }
        ctx.beginPath()
        ctx.arc(cx, cy, r, 0, 2 * Math.PI)
        ctx.fillStyle = root.kind === "tick" ? "#24aa23" : root.kind === "reward" ? "#e8328c" : "#5e6369"
        ctx.fill()
        ctx.lineWidth = Math.max(1, s * 0.05)
        ctx.strokeStyle = "#ffffff"
        ctx.stroke()
        if (root.kind === "tick") {
            ctx.lineWidth = s * 0.1
            ctx.lineCap = "round"
            ctx.beginPath()
            ctx.moveTo(cx - r * 0.45, cy + r * 0.02)
            ctx.lineTo(cx - r * 0.1, cy + r * 0.38)
            ctx.lineTo(cx + r * 0.5, cy - r * 0.35)
            ctx.stroke()
        } else if (root.kind === "reward") {
            // A small gift: box, lid and ribbon.
            ctx.fillStyle = "#ffffff"
            ctx.fillRect(cx - r * 0.45, cy - r * 0.05, r * 0.9, r * 0.5)
            ctx.fillRect(cx - r * 0.55, cy - r * 0.3, r * 1.1, r * 0.22)
            ctx.fillStyle = "#e8328c"
            ctx.fillRect(cx - r * 0.08, cy - r * 0.3, r * 0.16, r * 0.75)
        }
    }
}
