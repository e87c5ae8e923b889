import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Squad

// One card of an offer or of the chooser, drawn as the card itself in its own look (a silver 72
// on silver, a special card on its own plate), with the reaction on it in its corner (none on the
// chooser's and the wish list's cards).
Item {
    id: root

    required property var card
    property string emoji: ""

    signal tapped

    objectName: "tradeCardTile"
    width: 64
    height: 88

    SBCardView {
        objectName: "tradeCardFace"
        anchors.fill: parent
        filled: true
        name: root.card.name || ""
        overall: root.card.overall || 0
        position: root.card.position || ""
        look: root.card.look || "gold"
    }
    // The reaction, from the colour emoji font the game ships: liked, not liked, not judged yet.
    Rectangle {
        objectName: "emoticon"
        readonly property string glyph: root.emoji === "emoji_ok" ? "\uD83D\uDC4D"
                                        : root.emoji === "emoji_no" ? "\uD83D\uDC4E"
                                        : root.emoji === "emoji_zzz" ? "\uD83D\uDCA4" : ""
        visible: glyph !== ""
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 3
        width: 24
        height: 24
        radius: 12
        color: root.emoji === "emoji_ok" ? "#3aa655" : root.emoji === "emoji_no" ? "#d44833" : "#f4f1e6"
        border.color: "#ffffff"
        border.width: 1
        Text {
            anchors.centerIn: parent
            text: parent.glyph
            font.family: "Noto Color Emoji"
            font.pixelSize: 14
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
