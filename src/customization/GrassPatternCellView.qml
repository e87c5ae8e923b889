import QtQuick
import Zorv.Ui

// A grass pattern on a small pitch: the grass, the pattern's second tone, the markings.
Item {
    id: root

    property string pattern: ""

    Rectangle {
        anchors.fill: parent
        color: "#2e8b3a"
    }
    CustomPartCellView {
        anchors.fill: parent
        visible: root.pattern.length > 0 && root.pattern !== "pustak"
        partName: root.pattern
        colors: [4280711731]
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: parent.width * 0.08
        color: "transparent"
        border.color: "white"
        border.width: Math.max(1, parent.width * 0.02)
        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: Math.max(1, root.width * 0.02)
            color: "white"
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.3
            height: width
            radius: width / 2
            color: "transparent"
            border.color: "white"
            border.width: Math.max(1, root.width * 0.02)
        }
    }
}
