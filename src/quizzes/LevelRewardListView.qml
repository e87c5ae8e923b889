import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards

// What each level pays on its first opening, from level 1 on; paid ones are ticked.
Rectangle {
    id: root

    property var rewards: []
    signal dismissRequested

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
            title: L10n.text("level_rewards")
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
                width: ListView.view.width
                height: 60
                ShadowText {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: L10n.text("level_title") + (modelData.levelNumber + 1)
                    font: Fonts.dinBold(20)
                    color: "#ffffff"
                }
                RewardItemView {
                    anchors.centerIn: parent
                    height: 52
                    width: 44
                    reward: modelData.view || ({})
                }
                ShadowText {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.claimed ? "\u2713" : ""
                    font: Fonts.dinBold(22)
                    color: "#3fbf5f"
                }
            }
        }
    }
}
