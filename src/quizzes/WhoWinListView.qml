import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Quizzes

// Who wins: the groups of matches to predict; a closed one shows the points of the prediction.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property bool showingRewards: false
    property WhoWinObservableObject model: WhoWinObservableObject {}

    objectName: "whoWinList"
    title: L10n.text("who_wins_title")

    Component.onCompleted: root.model.loadGroups()
    StackView.onActivated: if (!root.model.inProgress) root.model.loadGroups()

    // A row's tap, run here rather than in the row: choosing the group changes the list, which
    // destroys the row and the context its handler runs in.
    function open(id) {
        if (root.model.selectGroup(id)) Navigator.push(root.navigation, groupScreen, {})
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

    ShadowText {
        objectName: "realContentOff"
        visible: root.model.realContentOff
        anchors.top: status.bottom
        anchors.topMargin: 20
        width: root.width * 0.85
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: L10n.text("who_wins_real_content_off")
        font: Fonts.dinRegular(17)
        color: "#d0d8e0"
    }

    ListView {
        objectName: "groupList"
        anchors.top: status.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: root.width * 0.94
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        clip: true
        model: root.model.groups
        delegate: Rectangle {
            id: row
            required property var modelData
            objectName: "group" + modelData.id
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
                    objectName: "rowMatches"
                    text: L10n.formatCount("who_wins_matches", row.modelData.matchCount) + " \u00b7 "
                          + (row.modelData.open ? L10n.text("voting_open") : L10n.text("voting_closed"))
                    font: Fonts.dinRegular(14)
                    color: row.modelData.open ? "#8fd3ff" : "#878f9b"
                }
            }
            ShadowText {
                objectName: "rowResult"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.points !== undefined ? L10n.formatCount("who_wins_points", row.modelData.points)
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
        id: groupScreen
        WhoWinGroupView { model: root.model }
    }

    LevelRewardListView {
        objectName: "votingRewards"
        anchors.fill: parent
        visible: root.showingRewards
        thresholdKey: "who_wins_points"
        rewards: root.showingRewards ? root.model.rewardRows : []
        onDismissRequested: root.showingRewards = false
    }
}
