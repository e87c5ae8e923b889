import QtQuick
import Zorv.Ui
import Zorv.Packs
import Zorv.Cardviews

// One prize of a draft: a pack (its wrapper and name) or a card.
Item {
    id: root

    // {kind: "pack", packCode} or {kind: "card", cardId}
    property var prize: ({})
    readonly property bool isCard: prize && prize.kind === "card"
    readonly property var pack: !isCard && prize && prize.packCode ? packs.pack(prize.packCode) : ({})

    PackStoreModel { id: packs }

    Image {
        id: picture
        visible: !root.isCard
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width
        height: root.height * 0.78
        source: root.pack && root.pack.image ? root.pack.image : "image://art/pack_gold"
        sourceSize.width: 160
        sourceSize.height: 220
        fillMode: Image.PreserveAspectFit
    }
    CardSBView {
        visible: root.isCard
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.height * 0.78
        width: height * 100 / 109
        face: CardFaces.card(root.isCard ? root.prize.cardId : 0)
    }
    Text {
        anchors.top: picture.bottom
        width: root.width
        height: root.height * 0.22
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.isCard ? "" : String(root.pack && root.pack.name ? root.pack.name : (root.prize.packCode || "")).toUpperCase()
        textFormat: Text.PlainText
        font: Fonts.dinBold(Math.max(1, root.height * 0.12))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 2
        color: "#ffffff"
    }
}
