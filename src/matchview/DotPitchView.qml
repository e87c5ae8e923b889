import QtQuick
import Zorv.Matchview

// The pitch with its markings and flags, and over it the dots and the ball of the current move.
Item {
    id: root

    property MatchObservableObject matchObservableObject: null
    property int stadiumRevision: 0
    property var stadiumLook: ({})

    DotPitchItem {
        anchors.fill: parent
        match: root.matchObservableObject
        stadiumRevision: root.stadiumRevision
        stadiumLook: root.stadiumLook
    }
    DotSimulationItem {
        visible: root.matchObservableObject !== null
        objectName: "dots"
        anchors.centerIn: parent
        width: root.width * 0.9
        height: root.height * 0.907
        match: root.matchObservableObject
    }
}
