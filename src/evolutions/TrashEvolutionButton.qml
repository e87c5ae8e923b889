import QtQuick
import Zorv.Ui

// The delete-mode switch of the saved plans: a lit pill with a dark bin when on, a dark pill with
// a white bin when off. A tap asks to turn it over.
Item {
    id: root

    property bool ticked: false
    signal toggled

    implicitWidth: 60
    implicitHeight: 60

    Rectangle {
        anchors.centerIn: parent
        width: root.width
        height: 50
        radius: 12
        color: root.ticked ? "#108ffa" : "#1f2a38"
        border.color: "#000000"
        border.width: 1
    }

    // The bin, 25 points high: lid, handle and a tapered body with three slots.
    Canvas {
        id: bin

        readonly property color ink: root.ticked ? "#000000" : "#ffffff"
        anchors.centerIn: parent
        width: 22
        height: 25
        onInkChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = ink
            ctx.strokeStyle = ink
            ctx.lineWidth = 2
            ctx.fillRect(0, 4, width, 3)
            ctx.fillRect(width * 0.35, 0, width * 0.3, 4)
            ctx.beginPath()
            ctx.moveTo(2, 9)
            ctx.lineTo(width - 2, 9)
            ctx.lineTo(width - 4, height)
            ctx.lineTo(4, height)
            ctx.closePath()
            ctx.stroke()
            for (let i = 1; i <= 3; ++i) {
                const x = 2 + i * (width - 4) / 4
                ctx.beginPath()
                ctx.moveTo(x, 12)
                ctx.lineTo(x, height - 3)
                ctx.stroke()
            }
        }
    }

    MouseArea {
        objectName: "trashButton"
        anchors.fill: parent
        onClicked: root.toggled()
    }
}
