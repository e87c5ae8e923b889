import QtQuick
import Zorv.Matchview

// The pitch tab.
Item {
    id: root

    required property MatchObservableObject matchObservableObject
    // What the frame keeps at the bottom of the pitch (the full-time button): no panel goes under it.
    property real bottomClearance: 0

    // The substitutions button: the mode shows its own substitutions panel over the paused match.
    signal changesRequested

    MatchSimulationInnerView {
        anchors.fill: parent
        matchObservableObject: root.matchObservableObject
        bottomClearance: root.bottomClearance
        onChangesRequested: root.changesRequested()
    }
}
