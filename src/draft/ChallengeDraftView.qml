import QtQuick
import QtQuick.Controls
import Zorv.Squad
import Zorv.Draft

// One draft challenge as its list opens it: the squad saved for it, on the challenge's formation,
// and its session of fixed offers.
Item {
    id: root

    property int levelNumber: 1
    property int position: 0
    property StackView navigation: null

    signal backRequested
    signal closeRequested
    signal completed(int level, int position)

    SquadModel { id: squad }
    DraftSession {
        id: session
        onChallengeCompleted: (level, position) => root.completed(level, position)
    }

    Loader {
        id: screen
        anchors.fill: parent
        active: false
        sourceComponent: DraftChallengeView {
            drafPresenter: session
            squadBuilder: squad
            minDraftOverall: session.minDraftOverall
            rewardItem: session.rewardItem
            title: session.title
            navigation: root.navigation
            onBackRequested: root.backRequested()
            onCloseRequested: root.backRequested()
        }
    }

    Component.onCompleted: screen.active = session.openChallenge(squad, root.levelNumber, root.position)
}
