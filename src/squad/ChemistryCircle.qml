import QtQuick

// The chemistry points 0 to 3 as a ring of three arcs, drawn in code.
Canvas {
    id: root

    property int points: 0

    onPointsChanged: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const cx = width / 2, cy = height / 2, r = Math.min(width, height) / 2 - 2;
        if (r <= 2) return;
        ctx.lineWidth = Math.max(2, r / 3);
        for (let i = 0; i < 3; ++i) {
            ctx.beginPath();
            const start = -Math.PI / 2 + i * 2 * Math.PI / 3 + 0.12;
            ctx.arc(cx, cy, r - ctx.lineWidth / 2, start, start + 2 * Math.PI / 3 - 0.24);
            ctx.strokeStyle = i < root.points ? "#108ffa" : "#4a4f57";
            ctx.stroke();
        }
        ctx.fillStyle = "white";
        ctx.font = "bold " + Math.round(r) + "px sans-serif";
        ctx.textAlign = "center";
        ctx.textBaseline = "middle";
        ctx.fillText(String(root.points), cx, cy);
    }
}
