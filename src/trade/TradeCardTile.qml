import QtQuick
import Zorv.Base
import Zorv.Ui

// One card of an offer or of the chooser: rating, position and name on a gold plate, with the
// reaction on it in its corner (none on the chooser's and the wish list's cards).
Rectangle {
    id: root

    required property var card
    property string emoji: ""

    signal tapped

    objectName: "tradeCardTile"
    width: 64
    height: 88
    radius: 6
    gradient: Gradient {
        GradientStop { position: 0; color: root.card.overall >= 85 ? "#f3d77a" : "#d9c27a" }
        GradientStop { position: 1; color: root.card.overall >= 85 ? "#b08a2e" : "#9c8848" }
    }
    border.color: "#fff3c4"
    border.width: 1

    Column {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 2
        Text {
            text: root.card.overall
            color: "#2b2110"
            font: Fonts.dinBold(22)
        }
        Text {
            text: root.card.position
            color: "#2b2110"
            font: Fonts.dinRegular(11)
        }
        Item { width: 1; height: 14 }
        Text {
            width: parent.width
            text: root.card.name
            textFormat: Text.PlainText
            color: "#2b2110"
            font: Fonts.dinBold(11)
            // A long name shrinks to the plate's width rather than lose its end.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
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
