pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui

// What a complete card-kind collection pays: up to three rewards under the title, and a claim
// button when the reward can be claimed now, else an ok button.
Item {
    id: root

    property bool isDisplayed: false
    // [{kind: "pack", packCode, name, image} | {kind: "coins", coins}]
    property var rewards: []
    property bool canClaim: false
    property string title: ""
    signal claimRequested
    signal dismissRequested

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 30

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 15
        spacing: 10

        DialogHeaderView {
            anchors.horizontalCenter: parent.horizontalCenter
            // A long title shrinks to the sheet's width.
            scale: implicitWidth > 0 ? Math.min(1, (root.width - 20) / implicitWidth) : 1
            isDisplayed: root.isDisplayed
            title: root.title
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Repeater {
                model: root.rewards.slice(0, 3)
                // Each reward as its own view: a pack as its picture over its name, coins as the
                // coin over the amount.
                Item {
                    id: reward
                    required property var modelData
                    required property int index
                    objectName: "collectionReward" + index
                    width: 100
                    height: 120

                    Item {
                        id: picture
                        width: parent.width
                        height: parent.height * 0.82
                        Image {
                            objectName: "rewardPackImage"
                            visible: reward.modelData.kind === "pack"
                            anchors.fill: parent
                            source: visible ? (reward.modelData.image || "") : ""
                            sourceSize.height: 240
                            fillMode: Image.PreserveAspectFit
                        }
                        CoinIcon {
                            visible: reward.modelData.kind === "coins"
                            anchors.centerIn: parent
                            width: Math.min(parent.width, parent.height) * 0.6
                            height: width
                        }
                    }
                    ShadowText {
                        objectName: "rewardName"
                        anchors.top: picture.bottom
                        width: parent.width
                        height: parent.height - picture.height
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: reward.modelData.kind === "pack" ? (reward.modelData.name || "")
                              : Number(reward.modelData.coins || 0).toLocaleString(Qt.locale(), "f", 0)
                        font: Fonts.dinBold(14)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 6
                    }
                }
            }
        }
        StdButtonStyle {
            objectName: root.canClaim ? "claimButton" : "okButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            text: L10n.text(root.canClaim ? "claim" : "ok").toUpperCase()
            onClicked: {
                if (root.canClaim && root.isDisplayed) root.claimRequested()
                root.dismissRequested()
            }
        }
    }
}
