import QtQuick
import Zorv.Base
import Zorv.Ui

// After a vote closes: the player's result line, the reward to claim (or claimed), and the
// leaderboard of everybody who voted.
Column {
    id: root

    property var model: null          // a PredictorObservableObject or WhoWinObservableObject
    property string resultText: ""
    property string rewardPack: ""
    property bool claimed: false

    spacing: 8

    ShadowText {
        objectName: "resultLine"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.resultText
        font: Fonts.dinBold(22)
        color: "#ffffff"
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        visible: root.rewardPack.length > 0
        Image {
            objectName: "rewardPackPicture"
            width: 44
            height: 56
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 88
            sourceSize.height: 112
            // No pack earned: no picture asked for.
            source: root.rewardPack.length > 0 ? "image://art/pack_" + root.rewardPack : ""
        }
        PillButton {
            objectName: "claimButton"
            anchors.verticalCenter: parent.verticalCenter
            enabled: !root.claimed
            text: root.claimed ? L10n.text("voting_reward_claimed") : L10n.format("voting_claim_pack", [root.rewardPack])
            onClicked: root.model.claimReward()
        }
    }

    ShadowText {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: L10n.text("voting_leaderboard")
        font: Fonts.dinBold(18)
        color: "#d0d8e0"
    }

    Repeater {
        objectName: "leaderboardRows"
        model: root.model ? root.model.leaderboard : []
        delegate: Rectangle {
            id: row
            required property var modelData
            width: root.width
            height: 30
            radius: 6
            color: modelData.rank % 2 === 0 ? "#1c2326" : "#232b2f"
            ShadowText {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.rank + ".  " + row.modelData.name
                font: Fonts.dinRegular(16)
                color: "#ffffff"
            }
            ShadowText {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.score
                font: Fonts.dinBold(16)
                color: "#eede88"
            }
        }
    }

    ShadowText {
        visible: root.model !== null && root.model.leaderboard.length === 0
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: L10n.text("voting_leaderboard_empty")
        font: Fonts.dinRegular(14)
        color: "#878f9b"
    }
}
