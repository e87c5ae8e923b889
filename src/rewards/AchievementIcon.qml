import QtQuick
import Zorv.Ui

// An achievement's badge, drawn in code: a medal in the kind's colour, dimmed until done.
Canvas {
    id: root

    property string name: ""       // the achievement's image name ("ach_pack_open")
    property bool done: false

    readonly property var palette: ["#f5c33b", "#4fc3f7", "#81c784", "#e57373", "#ba68c8", "#ffb74d", "#4db6ac"]
    readonly property color tint: palette[Math.abs(hash(name)) % palette.length]

    function hash(text) {
        let h = 0
        for (let i = 0; i < text.length; ++i) h = (h * 31 + text.charCodeAt(i)) | 0
        return h
    }

    implicitWidth: 44
    implicitHeight: 44
    onNameChanged: requestPaint()
    onDoneChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height)
        if (s <= 0) return
        const cx = width / 2, cy = height / 2, r = s * 0.46
        ctx.globalAlpha = root.done ? 1 : 0.4
        ctx.beginPath()
        for (let i = 0; i < 16; ++i) {
            const a = Math.PI * 2 * i / 16
            const rr = i % 2 === 0 ? r : r * 0.86
            ctx.lineTo(cx + rr * Math.cos(a), cy + rr * Math.sin(a))
        }
        ctx.closePath()
        ctx.fillStyle = root.tint
        ctx.fill()
        ctx.beginPath()
        ctx.arc(cx, cy, r * 0.62, 0, Math.PI * 2)
        ctx.fillStyle = "#1d2233"
        ctx.fill()
        // A star in the middle.
        ctx.beginPath()
        for (let k = 0; k < 10; ++k) {
            const a = -Math.PI / 2 + Math.PI * k / 5
            const rr = k % 2 === 0 ? r * 0.45 : r * 0.2
            ctx.lineTo(cx + rr * Math.cos(a), cy + rr * Math.sin(a))
        }
        ctx.closePath()
        ctx.fillStyle = root.tint
        ctx.fill()
    }
}
