import QtQuick
import Zorv.Ui
import Zorv.Draft

// One row of a draft prize table: the ball and title of its wins, then its three prizes.
Rectangle {
    id: root

    // {img, name, prizes: [prize x 3], fromWins (optional)}
    required property var reward

    radius: 12
    color: "#1c2326"
    border.color: "#3a434b"

    Item {
        id: left
        width: root.width * 0.35
        height: root.height
        Image {
            id: ball
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.height * 0.1
            width: root.height * 0.5
            height: width
            source: "image://art/" + root.reward.img
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        Text {
            anchors.top: ball.bottom
            anchors.topMargin: 4
            width: left.width
            horizontalAlignment: Text.AlignHCenter
            text: String(root.reward.name).toUpperCase()
            textFormat: Text.PlainText
            font: Fonts.dinRegular(Math.max(1, root.height * 0.14))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 4
            color: "#ffffff"
        }
        Text {
            objectName: "rewardPoints"
            visible: root.reward.fromWins !== undefined && root.reward.fromWins !== null
            anchors.bottom: parent.bottom
            width: left.width
            horizontalAlignment: Text.AlignHCenter
            text: visible && root.reward.fromWins !== 0 ? (root.reward.fromWins + (root.reward.fromWins === 1 ? " point" : " points")).toUpperCase() : ""
            textFormat: Text.PlainText
            font: Fonts.dinRegular(Math.max(1, root.height * 0.12))
            color: "#ffffff"
        }
    }
    Row {
        id: prizes
        x: left.width
        width: root.width - left.width
        height: root.height
        Repeater {
            model: root.reward.prizes
            DraftPrizeItemView {
                required property var modelData
                objectName: "rewardPrize"
                // Sized from the row by its id: inside this delegate a bare "root" names the prize
                // view's own root, which left every prize 0 wide and printed their names on top of
                // each other.
                width: prizes.width / 3
                height: prizes.height * 0.9
                y: prizes.height * 0.05
                prize: modelData
            }
        }
    }
}
