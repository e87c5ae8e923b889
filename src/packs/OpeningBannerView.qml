import QtQuick
import Zorv.Packs
import Zorv.Ui

// A hanging side banner of the walkout in the colours of the card's kind: the left one carries
// the rating and position, the right one the flag and club.
Item {
    id: root

    property bool leftBanner: true
    property var card: ({})

    readonly property color bannerColor: Colors.fromHex(card.bannerColor || "#ffff00")
    readonly property color textColor: Colors.fromHex(card.bannerTextColor || "#000000")

    Canvas {
        anchors.fill: parent
        property color fill: root.bannerColor
        onFillChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            // A pennant: straight top, swallow-tail bottom, a darker stripe on the inner edge.
            ctx.fillStyle = fill
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(width, 0)
            ctx.lineTo(width, height)
            ctx.lineTo(width / 2, height * 0.86)
            ctx.lineTo(0, height)
            ctx.closePath()
            ctx.fill()
            ctx.fillStyle = Qt.rgba(0, 0, 0, 0.18)
            const stripeX = root.leftBanner ? width * 0.82 : 0
            ctx.fillRect(stripeX, 0, width * 0.18, height * 0.9)
        }
    }

    Column {
        visible: root.leftBanner
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.height * 0.14
        spacing: 0
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.card.overall !== undefined ? String(root.card.overall) : ""
            font: Fonts.cardFontBold(Math.max(1, root.height * 0.11))
            color: root.textColor
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.card.positionText || ""
            font: Fonts.cardFontBold(Math.max(1, root.height * 0.09))
            fontSizeMode: Text.HorizontalFit
            width: root.width * 0.8
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: 2
            color: root.textColor
        }
    }

    Column {
        visible: !root.leftBanner
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.height * 0.1
        spacing: root.height * 0.04
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width * 0.37
            height: width
            source: root.card.flag || ""
            sourceSize.width: 48
            sourceSize.height: 48
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width * 0.37
            height: width * 1.2
            source: root.card.club || ""
            sourceSize.width: 80
            sourceSize.height: 96
        }
    }
}
