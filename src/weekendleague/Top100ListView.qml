pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Weekendleague
import Zorv.Rewards

// One daily table of the best 100; yesterday's offers the player's place reward once.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property bool todayTop100: true
    property bool modalDisplayed: false
    property bool showReward: false
    signal closeRequested

    title: L10n.text("Top 100")
    backgroundImage: "image://art/tlotest"

    ChampionsTop100 {
        id: table
        today: root.todayTop100
        onLoaded: if (table.rewardOffered) root.modalDisplayed = true
    }
    Component.onCompleted: table.loadRanks()

    InfoText {
        objectName: "statusText"
        anchors.fill: parent
        visible: table.status.length > 0
        text: L10n.text(table.status)
        size: Math.max(10, root.height / 30)
    }
    ListView {
        objectName: "ranks"
        anchors.fill: parent
        visible: table.status.length === 0
        clip: true
        model: table.ranks
        ScrollBar.vertical: ScrollBar {}
        delegate: Top100CellView {
            required property var modelData
            width: ListView.view.width
            height: width / 9
            position: modelData.position
            oneRank: modelData
        }
    }

    ModalBottomView {
        objectName: "rewardDialog"
        isPresented: root.modalDisplayed
        onDismissRequested: root.modalDisplayed = false
        ChampionsRewardDialog {
            width: 300
            day: table.day
            place: table.place
            onClaimRequested: root.showReward = table.claim()
            onDismissRequested: root.modalDisplayed = false
        }
    }
    // The day's prize, already paid by the claim, on the reward screen until its button closes it.
    ShowSeasonRewardView {
        objectName: "wonPrizes"
        anchors.fill: parent
        z: 50
        visible: root.showReward
        rewards: visible ? table.rewards : []
        onCloseRequested: root.showReward = false
        MouseArea { anchors.fill: parent; z: -1 } // nothing below is tapped through
    }
}
