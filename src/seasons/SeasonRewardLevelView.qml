import QtQuick
import Zorv.Base
import Zorv.Ui

// The label of a one-line reward row: the level, its state and its reward.
Item {
    id: root

    required property var seasonRewardProgress
    readonly property var level: seasonRewardProgress
    readonly property real w: width
    readonly property real h: height

    Column {
        id: column
        x: root.w * 0.025
        width: root.w * 0.7
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.w * 0.02

        ShadowText {
            id: levelTitle
            text: L10n.format("season_level", [root.level.levelNum], "LocalizableSeasons")
            font: Fonts.dinRegular(Math.max(6, root.h * 0.25))
        }
        Row {
            objectName: "levelStatus"
            spacing: root.w * 0.025
            visible: !root.level.claimed
            height: root.h * 0.2

            SeasonXPIcon {
                visible: !root.level.finished
                height: root.h * 0.2
                width: height
            }
            ShadowText {
                objectName: "levelStatusText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.level.finished ? L10n.text("claim_reward", "LocalizableSeasons").toUpperCase()
                                          : root.level.threshold + " " + L10n.text("level_needed", "LocalizableSeasons")
                font: Fonts.dinRegular(Math.max(6, root.h * 0.15))
            }
        }
    }

    SeasonRewardItemView {
        anchors.right: parent.right
        anchors.rightMargin: root.w * 0.05
        anchors.verticalCenter: parent.verticalCenter
        width: root.w * 0.25
        height: root.h * 0.9
        reward: root.level.reward
    }

    SeasonLevelClaimedOverlay {
        objectName: "claimedOverlay"
        anchors.fill: parent
        visible: root.level.claimed
        textSize: root.h * 0.1
    }
    // Over the dimmed level, below its title in the place of its state, what the claimed level was.
    ShadowText {
        objectName: "claimedCaption"
        visible: root.level.claimed
        x: root.w * 0.025
        y: column.y + levelTitle.height + column.spacing
        width: root.w * 0.7
        text: L10n.text("reward_top_level", "LocalizableSeasons").toUpperCase()
        color: "#108ffa"
        font: Fonts.dinRegular(Math.max(6, root.h * 0.15))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(3, root.h * 0.075)
    }
}
