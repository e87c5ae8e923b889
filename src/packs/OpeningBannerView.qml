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

    // Left banner: the rating over the position, each 0.11 of the banner's height (shrinking to
    // 0.4 of that when long), the pair moved 0.19 of the width left and 0.14 of the height up.
    Column {
        objectName: "bannerRating"
        visible: root.leftBanner
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        anchors.horizontalCenterOffset: -root.width * 0.19
        anchors.verticalCenterOffset: -root.height * 0.14
        spacing: 0

        component BannerText: Text {
            readonly property real size: Math.max(1, root.height * 0.11)
            // As wide as the banner leaves on both sides of the pair's centre.
            width: root.width * 0.62
            horizontalAlignment: Text.AlignHCenter
            font: Fonts.cardFontBold(size)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, Math.floor(size * 0.4))
            color: root.textColor
        }
        BannerText {
            objectName: "bannerOverall"
            text: root.card.overall !== undefined ? String(root.card.overall) : ""
        }
        BannerText {
            objectName: "bannerPosition"
            text: root.card.positionText || ""
        }
    }

    // Right banner: the flag moved 0.06 of the width left and 0.34 of the height up, the club's
    // badge 0.19 of the width right; each 0.37 of the width wide.
    component BannerPicture: Image {
        visible: !root.leftBanner
        width: root.width * 0.37
        height: width
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.ceil(width * 2)
        sourceSize.height: Math.ceil(height * 2)
    }
    BannerPicture {
        objectName: "bannerFlag"
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        anchors.horizontalCenterOffset: -root.width * 0.06
        anchors.verticalCenterOffset: -root.height * 0.34
        source: root.card.flag || ""
    }
    BannerPicture {
        objectName: "bannerClub"
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        anchors.horizontalCenterOffset: root.width * 0.19
        source: root.card.club || ""
    }
}
