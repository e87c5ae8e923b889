import QtQuick

// A white turning arc while the backend is being reached; stands in until the shared kit's
// loading indicator is available.
Item {
    id: root

    property bool running: true
    property color color: "#ffffff"

    implicitWidth: 50
    implicitHeight: 50
    visible: root.running

    Canvas {
        id: arc

        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            ctx.lineWidth = Math.max(3, width / 10);
            ctx.lineCap = "round";
            ctx.strokeStyle = root.color;
            const r = Math.min(width, height) / 2 - ctx.lineWidth;
            ctx.beginPath();
            ctx.arc(width / 2, height / 2, r, 0, Math.PI * 1.5);
            ctx.stroke();
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.running
        }
    }
}
