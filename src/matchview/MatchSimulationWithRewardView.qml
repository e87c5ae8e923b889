import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards
import Zorv.Matchview

// A match that pays a pack for a win: the pack is stored once at the final whistle, then the
// reward dialog shows until the player closes it.
Item {
    id: root

    required property MatchSetup setup
    property string packCode: "club"
    property bool win: setup ? setup.win : false
    readonly property alias matchObservableObject: match
    readonly property alias rewardGate: gate

    signal closeRequested

    MatchObservableObject {
        id: match
        setup: root.setup
    }
    MatchRewardGate {
        id: gate
        match: root.matchObservableObject
        win: root.win
        packCode: root.packCode
    }
    MatchSimulationTabView {
        anchors.fill: parent
        matchObservableObject: match
        onCloseRequested: root.closeRequested()
    }
    ModalBottomView {
        isPresented: gate.showReward
        cancellable: true
        onDismissRequested: gate.showReward = false
        RewardDialog {
            objectName: "rewardDialog"
            width: root.width
            title: L10n.text("you_have_a_new_reward")
            rewardItem: gate.rewardView
            onDismissRequested: gate.showReward = false
        }
    }
}
