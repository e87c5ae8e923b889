pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui

// What a complete card-kind collection pays: up to three rewards under the title, and a claim
// button when the reward can be claimed now, else an ok button.
Item {
    id: root

    property bool isDisplayed: false
    // [{kind: "pack", packCode} | {kind: "coins", coins}]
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
                Item {
                    id: reward
                    required property var modelData
                    width: 100
                    height: 120
                    Rectangle {
                        visible: reward.modelData.kind === "pack"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 10
                        width: 64
                        height: 88
                        radius: 8
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#f2d675" }
                            GradientStop { position: 1; color: "#a8812a" }
                        }
                        Text {
                            anchors.centerIn: parent
                            text: reward.modelData.packCode || ""
                            color: "#1f1600"
                            font: Fonts.dinBold(22)
                        }
                    }
                    Column {
                        visible: reward.modelData.kind === "coins"
                        anchors.centerIn: parent
                        spacing: 6
                        CoinIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 44
                            height: 44
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: Number(reward.modelData.coins || 0).toLocaleString(Qt.locale(), "f", 0)
                            color: "white"
                            font: Fonts.dinBold(20)
                        }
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
