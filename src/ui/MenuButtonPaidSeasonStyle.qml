import QtQuick
import Zorv.Ui

// A cell of the paid reward track: the flexible cell on a gold tint.
TileButton {
    id: root

    property bool selected: false

    upColor: "#ffffff"
    heldColor: "#283754"
    padding: 0

    background: Item {
        Canvas {
            anchors.fill: parent
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const r = Math.min(10, width / 2, height / 2)
                const g = ctx.createLinearGradient(width, 0, 0, height)
                g.addColorStop(0, Qt.rgba(0x4c / 255, 0x43 / 255, 0x1d / 255, 0x7e / 255))
                g.addColorStop(1, Qt.rgba(0x93 / 255, 0x82 / 255, 0x3b / 255, 0x7e / 255))
                ctx.fillStyle = g
                ctx.beginPath()
                ctx.roundedRect(0, 0, width, height, r, r)
                ctx.fill()
            }
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            radius: 10
            border.color: root.selected ? "#ffffff" : "#000000"
            border.width: root.selected ? 3 : 1
        }
    }
}
