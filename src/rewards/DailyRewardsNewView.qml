pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards

// The daily reward dialog: the five days of the cycle with their rewards, the current day, and
// one claim a day. The backend decides whether the day can be claimed.
Rectangle {
    id: root

    property DailyRewardObservableObject model: DailyRewardObservableObject {}
    property var claimedAction: null     // a function run after the day's reward was claimed
    signal dismissRequested

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 40
    radius: 14
    color: AppColors.darkGreyPanel
    border.color: "#3d4a66"
    border.width: 1

    Component.onCompleted: root.model.load()

    Connections {
        target: root.model
        function onClaimed(rewardName) {
            // The callback is held in a var property; Qt 6.4's qmllint cannot tell that it holds a function.
            if (typeof root.claimedAction === "function") root.claimedAction() // qmllint disable type
        }
    }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 24
        spacing: 16

        DialogHeaderView {
            anchors.horizontalCenter: parent.horizontalCenter
            title: L10n.text("daily_reward")
        }

        Grid {
            id: grid
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 8
            readonly property real cell: (column.width - 2 * spacing) / 3

            Repeater {
                model: root.model.days

                Rectangle {
                    id: dayCell
                    required property var modelData
                    objectName: "dailyDay" + modelData.day
                    width: grid.cell
                    height: grid.cell * 1.35
                    radius: 8
                    color: modelData.current ? "#2f5d3a" : "#23283a"
                    border.width: modelData.current ? 2 : 1
                    border.color: modelData.current ? "#7fe08f" : "#3a4058"
                    opacity: modelData.done && !modelData.current ? 0.55 : 1

                    Text {
                        id: dayTitle
                        anchors.top: parent.top
                        anchors.topMargin: 4
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: dayCell.modelData.title
                        color: "white"
                        font: Fonts.dinBold(15)
                    }
                    RewardItemView {
                        anchors.top: dayTitle.bottom
                        anchors.bottom: parent.bottom
                        anchors.margins: 4
                        anchors.left: parent.left
                        anchors.right: parent.right
                        reward: dayCell.modelData.reward
                    }
                    Image {
                        objectName: "dayDoneMark"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 4
                        width: 16
                        height: 16
                        visible: dayCell.modelData.done
                        source: "image://art/tick"
                        sourceSize.width: 32
                        sourceSize.height: 32
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }
        }

        CenteredLoadingIndicator {
            visible: root.model.inProgress
        }

        Text {
            objectName: "dailyError"
            width: parent.width
            visible: root.model.error.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.error
            color: "#ff8a80"
            font: Fonts.dinRegular(16)
        }
        Text {
            width: parent.width
            visible: !root.model.inProgress && !root.model.canClaim && root.model.error.length === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: L10n.text("daily_reward_come_back")
            color: "white"
            font: Fonts.dinRegular(16)
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            StdButtonStyle {
                objectName: "dailyClaim"
                width: 140
                enabled: root.model.canClaim && !root.model.inProgress
                opacity: enabled ? 1 : 0.5
                text: L10n.text("daily_reward_claim").toUpperCase()
                onClicked: root.model.claim()
            }
            StdButtonStyle {
                width: 100
                text: L10n.text("ok").toUpperCase()
                onClicked: root.dismissRequested()
            }
        }
    }
}
