import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Rewards
import Zorv.Draftmaster

// The ranked home screen: play or claim, the leaderboard, the rating and points, the form and the
// ladder of ten divisions with the player's marker.
Item {
    id: root

    required property DraftMasterObservableData model
    property StackView navigation: null
    property int seed: 0
    property var rewards: []
    signal backRequested

    objectName: "draftMasterInnerView"

    function play() {
        if (root.model.divisionCompleted) {
            root.rewards = root.model.claimRewards()
            if (root.navigation)
                root.navigation.push(root.model.division !== 0 ? divisionReward : masterReward, {})
            return
        }
        root.seed = Math.floor(Math.random() * 500)
        if (root.navigation) root.navigation.push(playScreen, {})
    }

    MenuPicture {
        anchors.fill: parent
        name: "tlotest"
        stretch: true
    }

    Column {
        id: content
        anchors.fill: parent

        MyCustomNavigationBar {
            width: parent.width
            title: L10n.text("draft_master")
            onBackRequested: root.backRequested()
        }
        DraftMasterButtonsView {
            objectName: "buttons"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width * 0.9
            height: root.height * 0.12
            playButtonText: L10n.text(root.model.divisionCompleted ? "get_your_reward" : "play")
            onActionPlay: root.play()
            onActionLeaderboard: root.model.openLeaderboard()
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width * 0.8
            DraftMasterSummaryScoreView {
                width: parent.width
                referenceHeight: root.height
                model: root.model
            }
            Item { width: 1; height: 10 }
            Rectangle { width: parent.width; height: 1; color: "white" }
            Item { width: 1; height: 10 }
            ShadowText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.text("form").toUpperCase()
                font: Fonts.dinRegular(Math.max(8, root.height * 0.02))
            }
            Item { width: 1; height: 10 }
            FormView {
                objectName: "form"
                anchors.horizontalCenter: parent.horizontalCenter
                matches: root.model.formList(root.model.form)
                size: root.width / 15
            }
            Item { width: 1; height: 10 }
        }
        ListView {
            id: ladder
            objectName: "ladder"
            width: parent.width
            height: root.height - y
            // Room above the top row for the marker of a player who has no points yet.
            topMargin: width * 0.15 * 0.25
            clip: true
            model: root.model.divisions
            ScrollBar.vertical: ScrollBar {}
            delegate: DraftMasterCellView {
                required property var modelData
                width: ladder.width
                height: ladder.width * 0.35
                z: modelData.hasMarker ? 1 : 0
                row: modelData
                points: root.model.points
            }
        }
    }

    Component {
        id: playScreen
        DraftMasterPlayView {
            model: root.model
            onCloseRequested: if (root.navigation) root.navigation.pop()
        }
    }
    Component {
        id: divisionReward
        // Its OK asks to close and to go back at once: one pop returns to the ranked home.
        DraftMasterShowRewardView {
            rewards: root.rewards
            onCloseRequested: if (root.navigation) root.navigation.pop()
        }
    }
    Component {
        id: masterReward
        DraftMasterCompletedShowRewardView {
            rewards: root.rewards
            onCloseRequested: if (root.navigation) root.navigation.pop()
        }
    }
}
