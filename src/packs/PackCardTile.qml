import QtQuick
import Zorv.Packs
import Zorv.Ui
import Zorv.Cardviews

// A pack result: the shared result cell of the card views, or, for the walkout's build-up and for
// data without a catalogue card, a simple face with rating, position, name, flag and club.
Item {
    id: root

    property var cardData: ({})
    property bool showNew: true
    // The walkout's build-up; 1 shows everything.
    property real photoOpacity: 1
    property real overallOpacity: 1
    property real positionOpacity: 1
    property real flagOpacity: 1
    property real clubOpacity: 1
    property real nameOpacity: 1
    property var propsOpacity: [1, 1, 1, 1, 1, 1]

    // A result cell draws the shared card views; the walkout's build-up and data without a
    // catalogue card fall back to the simple face below.
    property bool useSharedCell: true
    readonly property bool isBadge: cardData.isBadge === true
    readonly property var sharedFace: !useSharedCell ? null
        : (isBadge ? (cardData.clubId !== undefined ? CardFaces.badge(cardData.clubId) : null)
                   : (cardData.cardId !== undefined ? CardFaces.inventory(cardData.cardId, cardData.favorite === true,
                                                                          cardData.onSale === true) : null))
    readonly property color textColor: cardData.overallColor ? Colors.fromHex(cardData.overallColor) : "white"
    readonly property bool shared: sharedFace !== null && sharedFace !== undefined && sharedFace.valid === true

    CardInfoView {
        anchors.fill: parent
        visible: root.shared
        cardFace: root.shared && !root.isBadge ? root.sharedFace : null
        badgeFace: root.shared && root.isBadge ? root.sharedFace : null
        isNew: root.showNew && root.cardData.isNew === true
    }

    Item {
        id: simpleFace
        anchors.fill: parent
        visible: !root.shared

    Image {
        anchors.fill: parent
        source: root.isBadge ? "image://art/mini_greycard" : (root.cardData.image || "")
        fillMode: Image.Stretch
        sourceSize.width: 240
        sourceSize.height: 336
    }

    // Badge face: the club badge in the middle, the short name under it.
    Image {
        visible: root.isBadge
        anchors.centerIn: parent
        width: parent.width * 0.55
        height: width * 1.2
        source: root.isBadge ? (root.cardData.image || "") : ""
        fillMode: Image.PreserveAspectFit
    }

    Column {
        visible: !root.isBadge
        x: parent.width * 0.14
        y: parent.height * 0.16
        spacing: 0

        Text {
            text: root.cardData.overall !== undefined ? String(root.cardData.overall) : ""
            font: Fonts.cardFontBold(root.height * 0.13)
            color: root.textColor
            opacity: root.overallOpacity
        }
        Text {
            text: root.cardData.position || ""
            font: Fonts.cardFont(root.height * 0.07)
            color: root.textColor
            opacity: root.positionOpacity
        }
        Image {
            width: root.width * 0.16
            height: width
            source: root.cardData.flag || ""
            opacity: root.flagOpacity
            sourceSize.width: 48
            sourceSize.height: 48
        }
        Image {
            width: root.width * 0.16
            height: width * 1.2
            source: root.cardData.club || ""
            opacity: root.clubOpacity
            sourceSize.width: 80
            sourceSize.height: 96
        }
    }

    Image {
        visible: !root.isBadge
        x: parent.width * 0.36
        y: parent.height * 0.14
        width: parent.width * 0.54
        height: width
        source: root.cardData.photo || "image://art/0"
        opacity: root.photoOpacity
        sourceSize.width: 200
        sourceSize.height: 200
    }

    Text {
        visible: !root.isBadge
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.62
        width: parent.width * 0.85
        horizontalAlignment: Text.AlignHCenter
        text: root.cardData.name || ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: Fonts.cardFontBold(root.height * 0.075)
        color: root.cardData.nameColor ? Colors.fromHex(root.cardData.nameColor) : "white"
        opacity: root.nameOpacity
    }

    Grid {
        visible: !root.isBadge
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.72
        columns: 3
        columnSpacing: root.width * 0.06
        rowSpacing: 0

        Repeater {
            model: 6

            Text {
                required property int index
                readonly property var labels: ["PAC", "SHO", "PAS", "DRI", "DEF", "PHY"]
                text: (root.cardData.stats ? root.cardData.stats[index] : "") + " " + labels[index]
                font: Fonts.cardFont(root.height * 0.05)
                color: root.cardData.propsColor ? Colors.fromHex(root.cardData.propsColor) : root.textColor
                opacity: root.propsOpacity[index] ?? 1
            }
        }
    }

    Rectangle {
        visible: root.showNew && root.cardData.isNew === true
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 2
        width: newText.implicitWidth + 8
        height: newText.implicitHeight + 2
        radius: height / 2
        color: "#08f35c"

        Text {
            id: newText
            anchors.centerIn: parent
            text: "NEW"
            font: Fonts.dinBold(Math.max(8, root.height * 0.06))
            color: "black"
        }
    }
    }
}
