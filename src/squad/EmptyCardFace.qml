import QtQuick

// An empty slot: the art's picture of the slot's icon ("empty_card", "empty_card_draft"), in the
// card's proportion, and nothing over it.
Image {
    id: root

    property string icon: "empty_card"

    objectName: "emptyCardFace"
    source: "image://art/" + root.icon
    sourceSize.width: Math.max(1, Math.round(root.width))
    sourceSize.height: Math.max(1, Math.round(root.height))
    fillMode: Image.PreserveAspectFit
    smooth: true
}
