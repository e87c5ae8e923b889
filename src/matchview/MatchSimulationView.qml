import QtQuick
import Zorv.Matchview

// The pitch tab.
Item {
    id: root

    required property MatchObservableObject matchObservableObject

    // The substitutions button: the mode shows its own substitutions panel over the paused match.
    signal changesRequested

    MatchSimulationInnerView {
        anchors.fill: parent
        matchObservableObject: root.matchObservableObject
        onChangesRequested: root.changesRequested()
    }
}
