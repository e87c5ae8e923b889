import QtQuick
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
    // The reaction's picture: liked, not liked, not judged yet.
    Image {
        objectName: "emoticon"
        visible: root.emoji !== ""
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 3
        width: 24
        height: 24
        source: root.emoji !== "" ? "image://art/" + root.emoji : ""
        sourceSize.width: 48
        sourceSize.height: 48
        fillMode: Image.PreserveAspectFit
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
