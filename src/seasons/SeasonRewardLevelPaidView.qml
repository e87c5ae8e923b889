import QtQuick
import Zorv.Base
import Zorv.Ui

// The label of one reward of a two-line row: its state above, the reward below.
Item {
    id: root

    property bool claimedClicked: false
    property bool paidSeasonPaid: false
    required property var seasonRewardProgress
    property bool paidSeason: false

    readonly property var level: seasonRewardProgress
    readonly property real h: height
    readonly property bool isClaimed: claimedClicked || (paidSeason ? level.claimedPaid : level.claimed)
    readonly property bool locked: paidSeason && !paidSeasonPaid
    // "" (claimed), "lock", "claim" or "needed".
    readonly property string status: isClaimed ? "" : locked ? "lock" : level.finished ? "claim" : "needed"

    Row {
        objectName: "levelStatus"
        y: root.h * 0.03
        height: root.h * 0.15
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: root.width * 0.025
        visible: root.status !== ""

        Image {
            objectName: "lockIcon"
            visible: root.status === "lock"
            height: root.h * 0.15
            width: height
            // The lock is a template picture, drawn in white.
            source: "image://art/lock?tint=ffffff"
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
            fillMode: Image.PreserveAspectFit
        }
        SeasonXPIcon {
            visible: root.status === "needed"
            height: root.h * 0.15
            width: height
        }
        ShadowText {
            objectName: "levelStatusText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.status === "lock" ? L10n.text("buy_season").toUpperCase()
                : root.status === "claim" ? L10n.text("claim_reward", "LocalizableSeasons").toUpperCase()
                : root.level.threshold + " " + L10n.text("level_needed", "LocalizableSeasons")
            font: Fonts.dinRegular(Math.max(6, root.h * 0.1))
        }
    }

    SeasonRewardItemView {
        y: root.h * 0.19
        width: root.width * 0.9
        height: root.h * 0.78
        anchors.horizontalCenter: parent.horizontalCenter
        reward: root.paidSeason ? root.level.rewardPaid : root.level.reward
    }

    SeasonLevelClaimedOverlay {
        objectName: "claimedOverlay"
        anchors.fill: parent
        visible: root.isClaimed
        markSize: root.h * 0.65
        textSize: root.h * 0.12
    }
}
