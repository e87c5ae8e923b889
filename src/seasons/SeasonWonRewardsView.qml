import QtQuick
import Zorv.Rewards

// What a granted claim paid: the reward screen over the season screen, until its OK closes it.
// `rewards` are reward views (the claim's XP and reward items); empty hides the screen.
Item {
    id: root

    property var rewards: []
    readonly property bool shown: rewards && rewards.length > 0
    signal closed

    anchors.fill: parent
    visible: shown
    z: 50

    MouseArea { anchors.fill: parent }

    Loader {
        anchors.fill: parent
        active: root.shown
        sourceComponent: ShowSeasonRewardView {
            objectName: "wonRewardsPanel"
            rewards: root.rewards
            onCloseRequested: {
                root.rewards = []
                root.closed()
            }
        }
    }
}
