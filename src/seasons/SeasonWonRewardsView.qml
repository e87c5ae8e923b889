import QtQuick
import Zorv.Rewards
import Zorv.Ui

// What a granted claim paid: the reward screen over the season screen, until its OK closes it.
// `rewards` are reward views (the claim's XP and reward items); empty hides the screen.
// Given the `screen` it opened from, it covers that whole screen, bar included, and brings one bar
// of its own with the screen's title, whose back closes the reward and leaves the player where
// the claim was made.
Item {
    id: root

    property var rewards: []
    property Item screen: null
    readonly property bool shown: rewards && rewards.length > 0
    // Where the owner declared it, for when no screen is given.
    property Item home: null
    signal closed

    function close() {
        root.rewards = []
        root.closed()
    }

    Component.onCompleted: {
        root.home = root.parent
        if (root.screen) root.parent = root.screen
    }
    onScreenChanged: if (root.home) root.parent = root.screen ? root.screen : root.home

    anchors.fill: parent
    visible: shown
    z: 300

    MouseArea { anchors.fill: parent }

    Loader {
        anchors.fill: parent
        active: root.shown
        sourceComponent: Item {
            ShowSeasonRewardView {
                objectName: "wonRewardsPanel"
                anchors.fill: parent
                rewards: root.rewards
                onCloseRequested: root.close()
            }
            MyCustomNavigationBar {
                objectName: "wonRewardsBar"
                visible: root.screen !== null
                width: parent.width
                title: root.screen && root.screen.title !== undefined ? root.screen.title : ""
                showCoins: root.screen !== null && root.screen.showCoins === true
                onBackRequested: root.close()
            }
        }
    }
}
