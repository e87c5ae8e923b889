import QtQuick

// One result of an opened pack: a card (its owned copy's face), a club badge, or nothing.
Item {
    id: root

    property var cardFace: null  // the owned copy of a card result
    property var badgeFace: null // the club of a badge result
    property bool isNew: false

    readonly property bool hasCard: cardFace !== null && cardFace !== undefined && cardFace.valid === true
    readonly property bool hasBadge: !hasCard && badgeFace !== null && badgeFace !== undefined && badgeFace.valid === true

    CardSBView { anchors.fill: parent; visible: root.hasCard; face: root.hasCard ? root.cardFace : ({}) }
    CardMark {
        visible: root.hasCard && root.cardFace.favorite === true
        name: "star_favourite"
        width: 0.2 * root.width
        height: width
        x: 0.8 * root.width - width / 2
        y: 0.6 * root.height - height / 2
    }
    BadgeCellView { anchors.fill: parent; visible: root.hasBadge; face: root.hasBadge ? root.badgeFace : ({}) }
    CornerMark { visible: root.isNew; name: "new_card"; cellWidth: root.width; cellHeight: root.height }
}
