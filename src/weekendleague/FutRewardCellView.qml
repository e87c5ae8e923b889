import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards

// One rank of the ladder: its part of the bar beside the rank's picture, name and three prizes.
Row {
    id: root

    property var rewardRank: ({})

    RankBarView {
        width: root.width * 0.15
        height: root.height
        rewardRank: root.rewardRank
    }
    Rectangle {
        width: root.width * 0.75
        height: root.height * 0.98
        radius: 10
        color: root.rewardRank.current ? "#2b6fd6" : "#1a2452"
        border.color: root.rewardRank.current ? "#f6d10e" : "#3a4a80"
        border.width: 2
        Row {
            anchors.fill: parent
            anchors.margins: 6
            spacing: 6
            Column {
                width: parent.width * 0.3
                anchors.verticalCenter: parent.verticalCenter
                Image {
                    width: parent.width
                    height: root.height * 0.5
                    fillMode: Image.PreserveAspectFit
                    source: root.rewardRank.img ? "image://art/" + root.rewardRank.img : ""
                    sourceSize.width: Math.round(width)
                    sourceSize.height: Math.round(height)
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.rewardRank.name || ""
                    color: "white"
                    font: Fonts.dinBold(14)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                }
            }
            Repeater {
                model: root.rewardRank.prizes || []
                delegate: RewardItemView {
                    required property var modelData
                    width: (root.width * 0.75 - 12) * 0.7 / 3 - 4
                    height: root.height * 0.8
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    reward: modelData
                }
            }
        }
    }
}
