import QtQuick

// A pulsing frame round an empty squad slot the player is asked to fill.
Rectangle {
    id: root

    property bool shown: false

    objectName: "emptySlotHint"
    visible: shown
    color: "transparent"
    radius: 6
    border.color: "#fbcb28"
    border.width: 3

    SequentialAnimation on opacity {
        running: root.shown
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0.2; duration: 450; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 0.2; to: 1; duration: 450; easing.type: Easing.InOutQuad }
        onRunningChanged: if (!running) root.opacity = 1
    }
}
