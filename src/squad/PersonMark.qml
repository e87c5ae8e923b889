import QtQuick

// One member mark of a chemistry row: a small figure, lit when the place is taken.
Item {
    id: root

    property bool filled: false

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: root.height * 0.36
        height: width
        radius: width / 2
        color: root.filled ? "#108ffa" : "#4a4f57"
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: root.height * 0.6
        height: root.height * 0.5
        radius: width / 3
        color: root.filled ? "#108ffa" : "#4a4f57"
    }
}
