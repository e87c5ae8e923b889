pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews
import Zorv.Club

// Collection progress: the overall share and the tiles of each area; a tile opens its group list,
// where a complete card kind pays its reward once.
Rectangle {
    id: root

    signal closeRequested
    property string openType: ""
    property bool showRewardToast: false
    property string rewardText: ""

    color: "#10151c"

    CollectionsModel { id: model }

    function close() {
        if (openType !== "") {
            openType = ""
            return
        }
        if (StackView.view) StackView.view.pop()
        closeRequested()
    }

    MyCustomNavigationBar {
        id: bar
        width: parent.width
        title: L10n.text(root.openType === "" ? "collections" : "collection_" + root.openType)
        coins: GameEnvironment.coins
        onBackRequested: root.close()
    }

    Column {
        id: summary
        anchors.top: bar.bottom
        anchors.topMargin: 10
        width: parent.width
        spacing: 6
        visible: root.openType === ""

        Text {
            objectName: "totalPercent"
            anchors.horizontalCenter: parent.horizontalCenter
            text: model.progress.total.percent
            color: "#08f35c"
            font: Fonts.dinBold(40)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: model.progress.total.have + "/" + model.progress.total.all
            color: "#878f9b"
            font: Fonts.dinRegular(14)
        }
    }

    Grid {
        id: tiles
        objectName: "tiles"
        anchors.top: summary.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        spacing: 10
        visible: root.openType === ""

        Repeater {
            model: [
                { key: "cards", title: "all_cards", type: "" },
                { key: "badges", title: "badges", type: "" },
                { key: "leagues", title: "leagues", type: "leagues" },
                { key: "nations", title: "nations", type: "nations" },
                { key: "cardTypes", title: "card_types", type: "cardTypes" },
                { key: "overalls", title: "overalls", type: "overalls" }
            ]

            Rectangle {
                id: tile
                required property var modelData
                readonly property var counts: model.progress[modelData.key]
                objectName: "tile_" + modelData.key
                width: (root.width - 30) / 2
                height: 96
                radius: 10
                color: "#1f2733"

                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: L10n.text(tile.modelData.title).toUpperCase()
                        color: "white"
                        font: Fonts.dinBold(18)
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.counts.have + "/" + tile.counts.all
                        color: "#878f9b"
                        font: Fonts.dinRegular(14)
                    }
                    ProgressBar {
                        width: tile.width * 0.7
                        height: 6
                        value: tile.counts.have
                        maxValue: Math.max(1, tile.counts.all)
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: tile.modelData.type !== ""
                    onClicked: root.openType = tile.modelData.type
                }
            }
        }
    }

    ListView {
        id: groupList
        objectName: "groups"
        anchors.top: bar.bottom
        anchors.topMargin: 6
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.openType !== ""
        clip: true
        spacing: 6
        model: root.openType === "" || model.refreshCounter < 0 ? [] : model.groups(root.openType)
        delegate: Rectangle {
            id: group
            required property var modelData
            x: 10
            width: groupList.width - 20
            height: 56
            radius: 8
            color: "#1f2733"

            Image {
                id: icon
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                fillMode: Image.PreserveAspectFit
                source: group.modelData.image
                visible: group.modelData.image !== ""
            }
            Text {
                anchors.left: icon.visible ? icon.right : parent.left
                anchors.leftMargin: 10
                anchors.right: counts.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: group.modelData.name
                color: "white"
                font: Fonts.dinBold(16)
            }
            Column {
                id: counts
                anchors.right: rewardIcon.visible ? rewardIcon.left : parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    anchors.right: parent.right
                    text: group.modelData.have + "/" + group.modelData.all
                    color: group.modelData.have === group.modelData.all ? "#08f35c" : "white"
                    font: Fonts.dinBold(15)
                }
                Text {
                    anchors.right: parent.right
                    text: group.modelData.percent
                    color: "#878f9b"
                    font: Fonts.dinRegular(12)
                }
            }
            ClubIcon {
                id: rewardIcon
                objectName: "reward_" + group.modelData.value
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                visible: group.modelData.reward
                name: group.modelData.claimed ? "accept_tick" : "present_icon"
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (group.modelData.claimed) root.rewardText = L10n.text("reward_already_granted")
                        else if (group.modelData.canClaim && model.claim(group.modelData.value))
                            root.rewardText = L10n.text("you_have_a_new_reward")
                        else root.rewardText = L10n.text("collection_100_rewards")
                        root.showRewardToast = true
                    }
                }
            }
        }
    }

    Toast {
        objectName: "rewardToast"
        isShowing: root.showRewardToast
        text: root.rewardText
        onDismissRequested: root.showRewardToast = false
    }
}
