import QtQuick
import Zorv.Ui

// A two-line reward row: the paid reward on the left, the XP bar segment, the free reward.
Item {
    id: root

    property bool paidSeasonPaid: false
    required property var seasonXPObservableData
    required property var seasonRewardProgress
    property bool claimedClicked: false
    property bool claimedPaidClicked: false
    readonly property var level: seasonRewardProgress
    signal buySeasonFunc
    signal rewardsWon(var rewards)

    function claimTrackLevel(paid) {
        if (!root.seasonXPObservableData.claimLevel(root.level.levelNum, paid)) return
        if (paid) {
            root.claimedPaidClicked = true
            root.rewardsWon([root.level.rewardPaidView])
        } else {
            root.claimedClicked = true
            root.rewardsWon([root.level.rewardView])
        }
    }

    MenuButtonPaidSeasonStyle {
        objectName: "paidButton"
        x: root.width * 0.015
        width: root.width * 0.41
        height: root.height * 0.9
        anchors.verticalCenter: parent.verticalCenter
        enabled: !root.paidSeasonPaid || (!root.level.claimedPaid && root.level.finished)
        onClicked: {
            if (!root.paidSeasonPaid) root.buySeasonFunc()
            else if (!root.level.claimedPaid && root.level.finished) root.claimTrackLevel(true)
        }

        SeasonRewardLevelPaidView {
            width: root.width * 0.41
            height: root.height * 0.9
            claimedClicked: root.claimedPaidClicked
            paidSeasonPaid: root.paidSeasonPaid
            seasonRewardProgress: root.level
            paidSeason: true
        }
    }

    XPBarPaidView {
        z: root.level.hasXpBias ? 2 : 1
        x: root.width * 0.425
        width: root.width * 0.15
        height: root.height
        paidSeasonPaid: root.paidSeasonPaid
        seasonRewardProgress: root.level
    }

    MenuButtonListItemFlexStyle {
        objectName: "freeButton"
        x: root.width * 0.575
        width: root.width * 0.41
        height: root.height * 0.9
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.level.finished && !root.level.claimed
        onClicked: if (!root.level.claimed && root.level.finished) root.claimTrackLevel(false)

        SeasonRewardLevelPaidView {
            width: root.width * 0.41
            height: root.height * 0.9
            claimedClicked: root.claimedClicked
            paidSeasonPaid: root.paidSeasonPaid
            seasonRewardProgress: root.level
            paidSeason: false
        }
    }
}
