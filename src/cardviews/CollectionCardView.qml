import QtQuick

// A collection card: faded while the player has none, with the count bubble once owned.
Item {
    id: root

    required property var face
    property int count: 0

    CardSBView { anchors.fill: parent; face: root.face; opacity: root.count !== 0 ? 1.0 : 0.5 }
    CountView { anchors.fill: parent; visible: root.count >= 1; count: root.count }
}
