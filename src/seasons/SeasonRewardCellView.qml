import QtQuick
import Zorv.Ui

// A one-line reward row: its XP bar segment and the level's claim button.
Item {
    id: root

    required property var seasonXPObservableData
    required property var seasonRewardProgress
    readonly property var level: seasonRewardProgress
    signal rewardsWon(var rewards)

    function claimFreeLevel() {
        if (root.level.claimed || !root.level.finished) return
        if (root.seasonXPObservableData.claimLevel(root.level.levelNum, false))
            root.rewardsWon([root.level.rewardView])
    }

    XPBarOldView {
        id: bar
        z: root.level.hasXpBias ? 2 : 1
        width: root.width * 0.15
        height: root.height
        seasonRewardProgress: root.level
    }

    MenuButtonListItemFlexStyle {
        objectName: "claimButton"
        x: root.width * 0.15
        width: root.width * 0.82
        height: root.height * 0.9
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.level.finished && !root.level.claimed
        onClicked: root.claimFreeLevel()

        SeasonRewardLevelView {
            width: root.width * 0.82
            height: root.height * 0.9
            seasonRewardProgress: root.level
        }
    }
}
