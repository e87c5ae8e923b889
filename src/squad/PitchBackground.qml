import QtQuick

// The pitch drawn in code: mown stripes and the white lines, our own drawing of the pitch image.
Canvas {
    id: root

    property color grass: "#2f7d3a"
    property color stripe: "#37893f"
    property color line: "#d9f2dd"

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onGrassChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        const w = width, h = height;
        ctx.reset();
        const stripes = 10;
        for (let i = 0; i < stripes; ++i) {
            ctx.fillStyle = i % 2 === 0 ? root.grass : root.stripe;
            ctx.fillRect(0, i * h / stripes, w, h / stripes + 1);
        }
        ctx.strokeStyle = root.line;
        ctx.globalAlpha = 0.55;
        ctx.lineWidth = Math.max(1, w / 200);
        const m = w * 0.04;
        ctx.strokeRect(m, m, w - 2 * m, h - 2 * m);
        ctx.beginPath();
        ctx.moveTo(m, h / 2);
        ctx.lineTo(w - m, h / 2);
        ctx.stroke();
        ctx.beginPath();
        ctx.arc(w / 2, h / 2, w * 0.13, 0, 2 * Math.PI);
        ctx.stroke();
        const boxW = w * 0.56, boxH = h * 0.14;
        ctx.strokeRect((w - boxW) / 2, m, boxW, boxH);
        ctx.strokeRect((w - boxW) / 2, h - m - boxH, boxW, boxH);
        const smallW = w * 0.26, smallH = h * 0.05;
        ctx.strokeRect((w - smallW) / 2, m, smallW, smallH);
        ctx.strokeRect((w - smallW) / 2, h - m - smallH, smallW, smallH);
    }
}
