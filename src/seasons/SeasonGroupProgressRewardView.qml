import QtQuick
import Zorv.Base
import Zorv.Ui

// The head of a group's objective list: what the group asks and what it pays.
Item {
    id: root

    required property var seasonGroupProgress
    readonly property var group: seasonGroupProgress
    readonly property real w: width

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 6

        ShadowText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.group.description
            font: Fonts.dinRegular(root.w * 0.05)
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: root.w * 0.05 * 0.45
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            ShadowText {
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.text("group_reward", "LocalizableSeasons")
                font: Fonts.dinRegular(root.w * 0.05)
            }
            Column {
                spacing: 2
                Row {
                    spacing: 4
                    SeasonXPIcon {
                        width: root.w * 0.06
                        height: width
                    }
                    ShadowText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.group.xp
                        font: Fonts.dinRegular(root.w * 0.04)
                    }
                }
                SeasonRewardItemView {
                    width: root.w * 0.22
                    height: root.w * 0.2
                    reward: root.group.reward
                }
            }
        }
    }
}
