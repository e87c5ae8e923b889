import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards
import Zorv.Packs

// The pack a quiz level paid on its first opening: gold confetti over the level, and the reward
// dialog in a bottom sheet that either its button or a tap beside it closes.
Item {
    id: root

    property string pack: ""
    property var rewardView: null
    signal dismissRequested

    objectName: "rewardOverlay"
    visible: pack.length > 0

    Loader {
        anchors.fill: parent
        active: root.pack.length > 0
        sourceComponent: ConfettiWalkoutView { colors: ["#eede88"] }
    }
    ModalBottomView {
        anchors.fill: parent
        isPresented: root.pack.length > 0
        cancellable: true
        onDismissRequested: root.dismissRequested()
        RewardDialog {
            objectName: "rewardDialog"
            width: root.width
            title: L10n.text("you_have_a_new_reward")
            rewardItem: root.rewardView
            onDismissRequested: root.dismissRequested()
        }
    }
}
