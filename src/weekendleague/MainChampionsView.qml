import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Weekendleague
import Zorv.Rewards

// The weekend league's home: the three buttons, the summary, the form and the rank ladder, and the
// finishing of the league with its prizes.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property bool showFinishDialog: false
    property bool showToastNoAuth: false
    property bool isShowRewardViewActive: false
    signal closeRequested

    title: L10n.text("Champions")
    backgroundImage: "image://art/maziaje2"

    ChampionsMain {
        id: main
        onSignInNeeded: root.showToastNoAuth = true
        onRewardsGranted: root.isShowRewardViewActive = true
    }

    // The buttons, the summary and the form stay in place; the rank ladder scrolls below them.
    Column {
        id: column
        width: root.width
        spacing: 10
        topPadding: 10
        bottomPadding: 10
        readonly property real pageWidth: root.width

        ChampButtonsView {
            objectName: "buttons"
            anchors.horizontalCenter: parent.horizontalCenter
            width: column.pageWidth * 0.9
            height: Math.max(60, root.height * 0.12)
            playEnabled: !main.locked
            onActionLeaderboard: Navigator.push(root.navigation, leaderboards, {})
            onActionPlay: Navigator.push(root.navigation, field, {})
            onActionFinish: root.showFinishDialog = true
        }
        Text {
            objectName: "lockedNote"
            visible: main.locked
            width: column.pageWidth * 0.8
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: L10n.text("fut_champions_locked")
            color: "black"
            font: Fonts.dinRegular(15)
        }
        FutChampionsSummaryView {
            objectName: "summary"
            anchors.horizontalCenter: parent.horizontalCenter
            width: column.pageWidth * 0.8
            unit: root.height
            total: main.total
            points: main.points
            timeLeft: main.timeLeft
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.upper("form")
            color: "black"
            font: Fonts.dinRegular(Math.max(8, root.height * 0.02))
        }
        FormView {
            anchors.horizontalCenter: parent.horizontalCenter
            matches: main.form
            size: column.pageWidth / 15
        }
    }

    Flickable {
        id: page
        objectName: "rankLadder"
        anchors.top: column.bottom
        anchors.bottom: parent.bottom
        width: root.width
        contentHeight: ladder.height
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: ladder
            width: page.width
            topPadding: 10
            bottomPadding: page.width * 0.12
            Repeater {
                model: main.ranks
                delegate: FutRewardCellView {
                    required property var modelData
                    required property int index
                    objectName: "rank_" + index
                    z: modelData.bias >= 0 ? 1 : 0
                    width: page.width
                    height: page.width * 0.3
                    rewardRank: modelData
                }
            }
        }
    }

    TextToast {
        isPresented: root.showToastNoAuth
        text: L10n.text("not_logged_game_center")
        onDismissRequested: root.showToastNoAuth = false
    }
    TextToast {
        objectName: "rewardToast"
        isPresented: root.isShowRewardViewActive
        text: "Packs has been added"
        onDismissRequested: root.isShowRewardViewActive = false
    }

    ModalBottomView {
        objectName: "finishDialog"
        isPresented: root.showFinishDialog
        onDismissRequested: root.showFinishDialog = false
        Loader {
            width: 320
            sourceComponent: main.matchesPlayed > 4 ? rankDialog : fewDialog
        }
    }
    Component {
        id: rankDialog
        DialogChampionsRankView {
            objectName: "rankDialog"
            width: 300
            title: L10n.text("finish")
            decisionText: L10n.upper("finish")
            reward: main.currentRank
            onDismissRequested: root.showFinishDialog = false
            onDecide: root.confirmFinish()
        }
    }
    Component {
        id: fewDialog
        DecisionDialogView {
            objectName: "fewMatchesDialog"
            isDisplayed: root.showFinishDialog
            title: L10n.text("fut_champions")
            desciption: L10n.text("fut_champions_play_at_least")
            decisionText1: L10n.upper("cancel")
            decisionText2: L10n.upper("finish")
            onAction1: root.showFinishDialog = false
            onAction2: root.confirmFinish()
        }
    }
    ModalBottomView {
        objectName: "finishingDialog"
        isPresented: main.finishing
        onDismissRequested: main.dismissFinishing()
        FinishingDialogView {
            message: "Finishing Champions..."
            onActionDismiss: main.dismissFinishing()
        }
    }
    ModalBottomView {
        objectName: "errorDialog"
        isPresented: main.error.length > 0
        onDismissRequested: main.clearError()
        InfoDialogView {
            isDisplayed: main.error.length > 0
            title: L10n.text("error")
            desciption: main.error
            onDismissRequested: main.clearError()
        }
    }
    // The league's prizes, already paid by the finish, on the reward screen until its button
    // closes it.
    ShowSeasonRewardView {
        objectName: "prizesDialog"
        anchors.fill: parent
        z: 50
        visible: main.rewards.length > 0 && !root.isShowRewardViewActive
        rewards: visible ? main.rewards : []
        onCloseRequested: main.clearRewards()
        MouseArea { anchors.fill: parent; z: -1 } // nothing below is tapped through
    }

    function confirmFinish() {
        root.showFinishDialog = false
        main.confirmFinish()
    }

    Component {
        id: field
        FutChampionFieldView {}
    }
    Component {
        id: leaderboards
        FutChampionsLeaderboardsView {}
    }
}
