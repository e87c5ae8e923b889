import QtQuick
import Zorv.Matchview

// The pitch with its markings and flags, and over it the dots and the ball of the current move.
Item {
    id: root

    required property MatchObservableObject matchObservableObject

    DotPitchItem {
        anchors.fill: parent
        match: root.matchObservableObject
    }
    DotSimulationItem {
        objectName: "dots"
        anchors.centerIn: parent
        width: root.width * 0.9
        height: root.height * 0.907
        match: root.matchObservableObject
    }
}
