import QtQuick

// A catalogue card to pick, ticked when chosen.
Item {
    id: root

    required property var face
    property bool checked: false

    CardSBView { anchors.fill: parent; face: root.face }
    CornerMark { visible: root.checked; name: "tick_circle"; cellWidth: root.width; cellHeight: root.height }
}
