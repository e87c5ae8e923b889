import QtQuick
import Zorv.Matchview

// The pitch tab.
Item {
    id: root

    required property MatchObservableObject matchObservableObject

    MatchSimulationInnerView {
        anchors.fill: parent
        matchObservableObject: root.matchObservableObject
    }
}
