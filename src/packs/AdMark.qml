import QtQuick
import Zorv.Packs
import Zorv.Ui

// The small advert mark: a rounded play button.
Rectangle {
    id: root

    width: height * 1.4
    radius: height * 0.25
    color: "#f5c518"

    Canvas {
        anchors.centerIn: parent
        width: root.height * 0.5
        height: root.height * 0.5
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = "black"
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(width, height / 2)
            ctx.lineTo(0, height)
            ctx.closePath()
            ctx.fill()
        }
    }
}
