pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Rewards

// Every achievement with its progress and reward; it follows the counters as they change.
StdNavigationBar {
    id: root

    signal closeRequested

    implicitWidth: 390
    implicitHeight: 844
    title: L10n.text("achievements")
    onBackRequested: root.closeRequested()

    AchievementListModel { id: achievements }

    // The count sits over the list, not in a list header: a header component of this bound file
    // fails to build on Qt 6.4 ("Component is not ready").
    Text {
        id: completedCount
        objectName: "achievementCount"
        y: 8
        width: parent.width
        height: 32
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: achievements.completed + " / " + achievements.rows.length
        color: "white"
        font: Fonts.dinBold(18)
    }

    ListView {
        id: list
        objectName: "achievementList"
        anchors.top: completedCount.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        clip: true
        spacing: 6
        model: achievements.rows

        delegate: Rectangle {
            id: row
            required property var modelData
            width: list.width
            height: 74
            radius: 10
            color: modelData.done ? "#24402c" : "#22273a"

            AchievementIcon {
                id: icon
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                name: row.modelData.imageResId
                done: row.modelData.done
            }
            Column {
                anchors.left: icon.right
                anchors.leftMargin: 10
                anchors.right: reward.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                // A claimable row is narrower by its CLAIM button: the texts shrink to stay whole
                // ("from a pack" and "from 10 packs" must both read to the end).
                Text {
                    objectName: "achievementName_" + row.modelData.code
                    width: parent.width
                    text: row.modelData.name
                    color: "white"
                    font: Fonts.dinBold(17)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "achievementDescription_" + row.modelData.code
                    width: parent.width
                    text: row.modelData.description
                    color: "#c8cbd6"
                    font: Fonts.dinRegular(14)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    elide: Text.ElideRight
                }
                Item {
                    width: parent.width
                    height: 14
                    Rectangle {
                        id: track
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - count.width - 6
                        height: 6
                        radius: 3
                        color: "#3a4058"
                        Rectangle {
                            width: parent.width * Math.min(1, row.modelData.total > 0 ? row.modelData.progress / row.modelData.total : 0)
                            height: parent.height
                            radius: 3
                            color: row.modelData.done ? "#7fe08f" : "#f5c33b"
                        }
                    }
                    Text {
                        id: count
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.done ? L10n.text("achievement_done")
                                                 : row.modelData.progress + "/" + row.modelData.total
                        color: "white"
                        font: Fonts.dinRegular(13)
                    }
                }
            }
            // The reward beside it; once completed, a CLAIM under it until paid, then a tick.
            Column {
                id: reward
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                RewardItemView {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 44
                    height: row.modelData.done ? 44 : 60
                    reward: row.modelData.reward
                }
                StdButtonTightStyle {
                    objectName: "claim_" + row.modelData.code
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: row.modelData.done && !row.modelData.claimed
                    hugLabel: false
                    width: 64
                    height: 24
                    text: L10n.text("claim").toUpperCase()
                    // The claim redraws every row, this one too: it runs once the tap is over.
                    onClicked: Qt.callLater(achievements.claim, row.modelData.code)
                }
                Image {
                    objectName: "claimed_" + row.modelData.code
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: row.modelData.claimed
                    width: 22
                    height: 22
                    fillMode: Image.PreserveAspectFit
                    source: "image://art/tick"
                }
            }
        }
    }

    // The reward a claim just paid. Not a Loader: this file's components are bound to it.
    ShowRewardView {
        objectName: "achievementRewardScreen"
        anchors.fill: parent
        z: 10
        visible: achievements.claimedRewards.length > 0
        rewards: achievements.claimedRewards
        onCloseRequested: achievements.dismissClaimed()
    }
}
