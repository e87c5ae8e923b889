import QtQuick
import Zorv.Matchview

// The screen a mode pushes to play a match: the opponent's squad for four seconds, then the
// match (with its reward for a friendly). Leaving it may show an advert or the review prompt.
Item {
    id: root

    required property MatchSetup setup
    property int showScreen: 1
    // Whether leaving the screen offers the interstitial: a mode turns it off where no advert is due.
    property bool showAdOnDisappear: true

    signal closeRequested

    OpponentSquadView {
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.showScreen === 1 ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 2000; easing.type: Easing.InOutQuad } }
        team: root.setup ? root.setup.opponent : ({})
    }
    Loader {
        objectName: "matchLoader"
        anchors.fill: parent
        active: root.showScreen === 2
        opacity: active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 2000; easing.type: Easing.InOutQuad } }
        sourceComponent: root.setup && root.setup.friendly ? rewardMatch : plainMatch
    }
    Component {
        id: rewardMatch
        MatchSimulationWithRewardView {
            setup: root.setup
            packCode: "club"
            onCloseRequested: root.closeRequested()
        }
    }
    Component {
        id: plainMatch
        Item {
            MatchObservableObject {
                id: match
                setup: root.setup
            }
            MatchSimulationTabView {
                anchors.fill: parent
                matchObservableObject: match
                onCloseRequested: root.closeRequested()
            }
        }
    }
    ShowMatchActions {
        id: actions
    }
    Timer {
        interval: 4000
        running: true
        onTriggered: root.showScreen = 2
    }
    Component.onDestruction: actions.screenDisappeared(root.setup ? root.setup.win : false, root.showAdOnDisappear)
}
