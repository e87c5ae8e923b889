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
    // The banner colour as the art's tint argument: six hex digits, whatever its alpha.
    readonly property string bannerTint: root.hexDigits(bannerColor.r) + root.hexDigits(bannerColor.g)
                                         + root.hexDigits(bannerColor.b)

    function hexDigits(channel: real): string {
        return ("0" + Math.round(channel * 255).toString(16)).slice(-2)
    }

    // The banner's screen in the colour of the card's kind, mirrored on the left banner.
    Image {
        objectName: "bannerScreen"
        anchors.fill: parent
        mirror: root.leftBanner
        source: "image://art/baner_nowy_screen?tint=" + root.bannerTint
        fillMode: Image.Stretch
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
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
