import QtQuick
import Zorv.Base
import Zorv.Ui

// One rung's piece of the progress bar: the grey track, the blue progress, the numbered circle and,
// on the rung that holds it, the player's marker.
Item {
    id: root

    property var rewardRank: ({})
    readonly property bool first: rewardRank.first === true
    readonly property bool last: rewardRank.last === true
    readonly property real bias: rewardRank.bias === undefined ? -1 : rewardRank.bias
    // The marker standing on the rung's circle takes its place rather than half hiding its number.
    readonly property bool markerOnCircle: bias >= 0 && Math.abs(bias * height - height / 2) < width * 0.5

    Rectangle {
        x: (root.width - width) / 2
        width: root.width * 0.1
        y: root.first ? root.height / 2 : 0
        height: root.first || root.last ? root.height / 2 : root.height
        color: "#878f9b"
    }
    Rectangle {
        objectName: "progress"
        x: (root.width - width) / 2
        width: root.width * 0.1
        color: "#108ffa"
        y: root.first ? root.height / 2 : 0
        height: root.bias >= 0 ? Math.max(0, root.first ? root.bias * root.height - root.height / 2 : root.bias * root.height)
                               : (root.rewardRank.completed ? (root.first ? root.height / 2 : root.height) : 0)
    }
    Rectangle {
        visible: !root.markerOnCircle
        anchors.centerIn: parent
        width: root.width * 0.5
        height: width
        radius: width / 2
        color: "#878f9b"
        Text {
            anchors.centerIn: parent
            text: String(root.rewardRank.index === undefined ? "" : root.rewardRank.index)
            color: "#ffffff"
            font: Fonts.dinRegular(Math.max(6, root.width * 0.4))
        }
    }
    Image {
        objectName: "marker"
        visible: root.bias >= 0
        width: root.width * 0.5
        height: width
        x: root.width * 0.25
        y: root.bias * root.height - height / 2
        source: "image://art/fut_champions_small"
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
    }
}
