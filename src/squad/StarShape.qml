import QtQuick

// One star drawn in code: "on", "half" (left half lit) or "off".
Canvas {
    id: root

    property string state_: "off"
    property color onColor: "#f6c945"
    property color offColor: "#55585e"

    onState_Changed: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const cx = width / 2, cy = height / 2, r = Math.min(width, height) / 2, inner = r * 0.45;
        if (r <= 0) return;
        const path = () => {
            ctx.beginPath();
            for (let i = 0; i < 10; ++i) {
                const a = -Math.PI / 2 + i * Math.PI / 5;
                const rr = i % 2 === 0 ? r : inner;
                ctx.lineTo(cx + rr * Math.cos(a), cy + rr * Math.sin(a));
            }
            ctx.closePath();
        };
        path();
        ctx.fillStyle = root.state_ === "on" ? root.onColor : root.offColor;
        ctx.fill();
        if (root.state_ === "half") {
            ctx.save();
            ctx.beginPath();
            ctx.rect(0, 0, cx, height);
            ctx.clip();
            path();
            ctx.fillStyle = root.onColor;
            ctx.fill();
            ctx.restore();
        }
    }
}
