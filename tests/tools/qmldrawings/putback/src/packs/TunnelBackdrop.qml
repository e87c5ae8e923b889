import QtQuick

// Today's tunnel drawing, put back: the walkout's tunnel painted in code where the art's tunnel
// picture belongs. The shipped allowlist must refuse it.
Canvas { // finding Canvas #root
    id: root

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.fillStyle = "#0b1a3a"
        ctx.fillRect(0, 0, width, height)
    }
}
