import QtQuick
import Zorv.Ui

// The kit tile: the caption over the player's kit, drawn by `kitView` (a plain shirt outline when
// the opener gives none).
SubMenuButtonStyle {
    id: root

    property Component kitView: null
    property Component destinationView: null

    signal activated(Component destination)

    overlayPercent: 1.0
    // The face draws its own caption; the style's centred label stays unseen.
    upColor: "transparent"
    heldColor: "transparent"
    onClicked: activated(destinationView)

    Item {
        width: root.tileW
        height: root.tileH
        Loader {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: root.tileH * 0.85
            width: Math.min(root.tileW * 0.5, height * 916 / 1273)
            sourceComponent: root.kitView ? root.kitView : shirt
        }
        SubMenuTextView {
            text: root.text
            size: root.size
            tileWidth: root.tileWidth
            tileHeight: root.tileHeight
        }
    }

    Component {
        id: shirt
        Canvas {
            onPaint: {
                const ctx = getContext("2d");
                const w = width, h = height;
                ctx.reset();
                ctx.fillStyle = "#ffffff";
                ctx.beginPath();
                ctx.moveTo(w * 0.3, 0);
                ctx.lineTo(w * 0.7, 0);
                ctx.lineTo(w, h * 0.2);
                ctx.lineTo(w * 0.85, h * 0.38);
                ctx.lineTo(w * 0.78, h * 0.32);
                ctx.lineTo(w * 0.78, h);
                ctx.lineTo(w * 0.22, h);
                ctx.lineTo(w * 0.22, h * 0.32);
                ctx.lineTo(w * 0.15, h * 0.38);
                ctx.lineTo(0, h * 0.2);
                ctx.closePath();
                ctx.fill();
            }
        }
    }
}
