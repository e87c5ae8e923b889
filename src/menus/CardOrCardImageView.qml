import QtQuick
import Zorv.Ui
import Zorv.Menus

// A card of `cards` at `pos`, or the placeholder picture `def` when the list holds none there.
Item {
    id: root

    property var cards: []
    property int pos: 0
    property string def: ""
    // A card tucked under its neighbour on the left shows its overall and position on its right,
    // the side that stays in sight.
    property bool marksOnRight: false
    readonly property bool hasCard: pos >= 0 && cards && pos < cards.length
    readonly property var card: hasCard ? cards[pos] : null

    MenuPicture {
        anchors.fill: parent
        visible: !root.hasCard
        name: root.hasCard ? "" : root.def
    }
    // The card's background as its kind's look gives it, a downloaded design included.
    Image {
        objectName: "cardLook"
        anchors.fill: parent
        visible: root.hasCard
        source: root.hasCard ? root.card.look : ""
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.ceil(width * 2)
        sourceSize.height: Math.ceil(height * 2)
    }

    // Overall and position over the card's top left, as on the card itself.
    Column {
        id: marks
        visible: root.hasCard
        x: root.marksOnRight ? root.width * 0.5 + marks.unit * 0.32 - width : root.width * 0.5 - marks.unit * 0.32
        y: root.height * 0.2
        readonly property real unit: Math.min(root.width, root.height * 0.72)

        Text {
            text: root.hasCard ? String(root.card.overall) : ""
            textFormat: Text.PlainText
            color: root.hasCard && root.card.textColor ? Colors.fromHex(root.card.textColor) : "#2b2118"
            font: Fonts.cardFontBold(Math.max(6, parent.unit * 0.2))
        }
        Text {
            text: root.hasCard ? root.card.position : ""
            textFormat: Text.PlainText
            color: root.hasCard && root.card.textColor ? Colors.fromHex(root.card.textColor) : "#2b2118"
            font: Fonts.cardFont(Math.max(5, parent.unit * 0.12))
        }
    }
}
