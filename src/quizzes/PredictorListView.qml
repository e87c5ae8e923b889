import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Quizzes

// The predictor: the teams of the week, season and year to vote on, open ones first as the
// server lists them; a closed one shows the hits of the player's vote.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property bool showingRewards: false
    property PredictorObservableObject model: PredictorObservableObject {}

    objectName: "predictorList"
    title: L10n.text("predictor_title")

    Component.onCompleted: root.model.loadSquads()
    StackView.onActivated: if (!root.model.inProgress) root.model.loadSquads()

    // A row's tap, run here rather than in the row: choosing the squad changes the list, which
    // destroys the row and the context its handler runs in.
    function open(id) {
        if (root.model.selectSquad(id)) Navigator.push(root.navigation, squadScreen, {})
    }

    function remainingText(seconds) {
        const h = Math.floor(seconds / 3600)
        return h >= 24 ? L10n.formatCount("voting_days_left", Math.floor(h / 24))
                       : L10n.format("voting_time_left", [h, Math.floor(seconds % 3600 / 60)])
    }

    VotingRewardsButton {
        id: rewardsButton
        y: 8
        anchors.right: parent.right
        anchors.rightMargin: root.width * 0.05
        onClicked: root.showingRewards = true
    }

    VotingStatusView {
        id: status
        anchors.top: rewardsButton.bottom
        anchors.topMargin: 8
        width: root.width * 0.9
        anchors.horizontalCenter: parent.horizontalCenter
        model: root.model
    }

    ListView {
        objectName: "squadList"
        anchors.top: status.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: root.width * 0.94
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        clip: true
        model: root.model.squads
        delegate: Rectangle {
            id: row
            required property var modelData
            objectName: "squad" + modelData.id
            width: ListView.view.width
            height: 72
            radius: 10
            color: "#1c2326"
            border.color: row.modelData.open ? "#108ffa" : "#3a4045"
            border.width: 2
            Column {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.7
                ShadowText {
                    width: parent.width
                    text: row.modelData.name
                    font: Fonts.dinBold(20)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    color: "#ffffff"
                }
                ShadowText {
                    objectName: "rowRemaining"
                    text: row.modelData.open ? root.remainingText(row.modelData.remaining)
                                             : L10n.text("voting_closed")
                    font: Fonts.dinRegular(14)
                    color: row.modelData.open ? "#8fd3ff" : "#878f9b"
                }
            }
            ShadowText {
                objectName: "rowResult"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.hits !== undefined ? L10n.format("predictor_hits", [row.modelData.hits])
                      : (row.modelData.voted ? "\u2713 " + L10n.text("voting_voted") : "")
                font: Fonts.dinBold(16)
                color: "#3fbf5f"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.open(row.modelData.id)
            }
        }
    }

    Component {
        id: squadScreen
        PredictorSquadView { model: root.model }
    }

    LevelRewardListView {
        objectName: "votingRewards"
        anchors.fill: parent
        visible: root.showingRewards
        thresholdKey: "predictor_hits"
        rewards: root.showingRewards ? root.model.rewardRows : []
        onDismissRequested: root.showingRewards = false
    }
}
