import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards
import Zorv.Packs

// The pack a quiz level paid on its first opening, over confetti; its button dismisses it.
Rectangle {
    id: root

    property string pack: ""
    property var rewardView: null
    signal dismissRequested

    objectName: "rewardOverlay"
    visible: pack.length > 0
    color: "#c0000000"

    MouseArea { anchors.fill: parent }
    Loader {
        anchors.fill: parent
        active: root.pack.length > 0
        sourceComponent: ConfettiWalkoutView { colors: ["#eede88", "#108ffa", "#3fbf5f"] }
    }
    RewardDialog {
        anchors.centerIn: parent
        width: Math.min(390, parent.width * 0.9)
        title: L10n.text("level_reward_title")
        rewardItem: root.rewardView
        onDismissRequested: root.dismissRequested()
    }
}
