import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards

// A quiz's reward list over its screen: what each level pays on its first opening, from level 1
// on; or, for the voting quizzes, the pack each number of hits or points earns. A row with a
// "threshold" is a voting row, one with "matches" sits under the header of its group size.
Rectangle {
    id: root

    property var rewards: []
    property string title: L10n.text("level_rewards")
    // The text of a voting row's threshold ("predictor_hits" or "who_wins_points").
    property string thresholdKey: "predictor_hits"
    signal dismissRequested

    function rowLabel(row) {
        return row.threshold !== undefined ? L10n.formatCount(root.thresholdKey, row.threshold)
                                           : L10n.text("level_title") + (row.levelNumber + 1)
    }

    color: "#e0101416"

    MouseArea { anchors.fill: parent; onClicked: root.dismissRequested() }

    Rectangle {
        anchors.centerIn: parent
        width: root.width * 0.9
        height: root.height * 0.8
        radius: 14
        color: AppColors.darkGreyPanel

        DialogHeaderView {
            id: header
            width: parent.width
            title: root.title
        }
        ListView {
            objectName: "rewardRows"
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.margins: 10
            width: parent.width
            clip: true
            model: root.rewards
            delegate: Item {
                required property var modelData
                required property int index
                readonly property bool opensGroup: modelData.matches !== undefined
                    && (index === 0 || root.rewards[index - 1].matches !== modelData.matches)
                width: ListView.view.width
                height: 60 + (opensGroup ? 34 : 0)
                ShadowText {
                    objectName: "groupHeader"
                    visible: parent.opensGroup
                    x: 16
                    y: 6
                    text: parent.opensGroup ? L10n.format("who_wins_reward_group", [modelData.matches]) : ""
                    font: Fonts.dinBold(16)
                    color: "#8fd3ff"
                }
                ShadowText {
                    objectName: "rowLabel"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: parent.opensGroup ? 17 : 0
                    text: root.rowLabel(modelData)
                    font: Fonts.dinBold(20)
                    color: "#ffffff"
                }
                RewardItemView {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: parent.opensGroup ? 17 : 0
                    height: 52
                    width: 44
                    reward: modelData.view || ({})
                }
            }
        }
    }
}
