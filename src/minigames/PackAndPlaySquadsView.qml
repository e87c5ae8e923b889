import QtQuick
import Zorv.Minigames

// The squad building until the eleven is finished, then the result screen.
Item {
    id: root

    required property PackAndPlayObservableObject game
    signal backRequested

    Loader {
        anchors.fill: parent
        sourceComponent: root.game.squadFinished ? result : field
    }
    Component {
        id: field
        PackAndPlayFieldView { game: root.game; onBackRequested: root.backRequested() }
    }
    Component {
        id: result
        PackAndPlayOpponentFieldView { game: root.game; onBackRequested: root.backRequested() }
    }
}
