import QtQuick
import Zorv.Squad

// An event's player card in its plain form, kept in the card shape (100 : 109).
Item {
    id: root

    property var card: ({})

    width: height * 100 / 109

    SBCardView {
        anchors.fill: parent
        filled: root.card && root.card.name !== undefined
        name: root.card.name ?? ""
        overall: root.card.overall ?? 0
        position: root.card.position ?? ""
        look: root.card.look ?? "gold"
    }
}
