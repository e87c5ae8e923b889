import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards

// One division of the ladder: on the left its stretch of the ladder's line with the division's
// node (and the player's marker where his points fall), on the right a glass card with the
// division's name, its points threshold, its badge and its three rewards. Rows stacked without
// gaps draw one line from the top division's row down to the middle of the last.
Item {
    id: root

    required property var row // a row of DraftMasterObservableData.divisions
    property int points: 0
    readonly property real barWidth: width * 0.15
    readonly property real lineWidth: barWidth * 0.1
    readonly property real nodeSize: barWidth * 0.5

    objectName: "division" + root.row.division

    Item {
        id: bar
        objectName: "ladderBar"
        width: root.barWidth
        height: root.height

        // The grey line, ending at the middle of the last row.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.lineWidth
            height: root.row.last ? parent.height / 2 : parent.height
            color: "#878f9b"
        }
        // The blue line: from the row's top down to the marker on the player's row, the whole
        // stretch on a finished one.
        Rectangle {
            objectName: "ladderProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.row.hasMarker || root.row.finished
            width: root.lineWidth
            height: root.row.hasMarker ? parent.height * root.row.pointBias
                                       : root.row.last ? parent.height / 2 : parent.height
            color: "#108ffa"
        }
        // The node: claimed, still to reach (with the division's number), or reached and waiting
        // for its reward.
        Item {
            objectName: "ladderNode"
            readonly property string nodeState: root.row.claimed ? "claimed" : !root.row.finished ? "open" : "reward"
            anchors.centerIn: parent
            width: root.nodeSize
            height: width

            // Claimed and reached-but-unclaimed are the art's round marks.
            Image {
                objectName: "ladderNodeImage"
                anchors.fill: parent
                visible: parent.nodeState !== "open"
                source: parent.nodeState === "claimed" ? "image://art/circle_accent_tick"
                                                       : "image://art/circle_reward_pink"
                sourceSize.width: Math.ceil(width * 2)
                sourceSize.height: Math.ceil(height * 2)
                fillMode: Image.PreserveAspectFit
            }
            // Still to reach: a grey disc with the division's number on it.
            Rectangle {
                anchors.fill: parent
                visible: parent.nodeState === "open"
                radius: width / 2
                color: "#878f9b"
            }
            ShadowText {
                objectName: "ladderNumber"
                anchors.fill: parent
                visible: parent.nodeState === "open"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: String(root.row.division)
                font: Fonts.dinRegular(root.barWidth * 0.4)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, Math.round(root.barWidth * 0.2))
            }
        }
        // The player's marker, where his points fall in this division's stretch.
        Image {
            objectName: "marker"
            // The marker stands on the line where the points are, over a division's node when it is there.
            readonly property bool liesOver: true
            visible: root.row.hasMarker
            width: root.nodeSize
            height: width
            x: (parent.width - width) / 2
            y: parent.height * root.row.pointBias - height / 2
            source: "image://art/draft_mini"
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
            fillMode: Image.PreserveAspectFit
        }
    }

    // The card only shows the style's pressed look: a tap does nothing.
    MenuButtonListItemFlexStyle {
        id: card
        x: bar.width
        anchors.verticalCenter: parent.verticalCenter
        width: root.width * 0.75
        height: root.height * 0.9

        Column {
            id: level
            readonly property real w: card.width
            readonly property real h: card.height
            width: w
            anchors.verticalCenter: parent.verticalCenter

            Item {
                x: level.w * 0.02
                width: level.w * 0.96
                height: level.h * 0.3
                ShadowText {
                    objectName: "divisionName"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.6
                    text: L10n.format("draftmaster_division_num", [root.row.division])
                    font: Fonts.dinRegular(level.h * 0.25)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, Math.round(level.h * 0.125))
                }
                ShadowText {
                    objectName: "target"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.4
                    horizontalAlignment: Text.AlignRight
                    text: L10n.formatCount("draftmaster_points2", root.row.points)
                    font: Fonts.dinRegular(level.h * 0.15)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, Math.round(level.h * 0.075))
                }
            }
            Item { width: 1; height: 5 }
            Row {
                id: prizes
                readonly property real rowHeight: level.h * 0.55
                Item { width: level.w * 0.05; height: 1 }
                Image {
                    objectName: "divisionBadge"
                    width: level.w * 0.2
                    height: prizes.rowHeight
                    fillMode: Image.PreserveAspectFit
                    source: "image://art/d" + root.row.division
                    sourceSize.height: Math.max(1, height * 2)
                }
                Item { width: level.w * 0.1; height: 1 }
                RewardItemView {
                    objectName: "coinsReward"
                    width: level.w * 0.18
                    height: prizes.rowHeight
                    reward: root.row.coinsView
                }
                Item { width: level.w * 0.03; height: 1 }
                RewardItemView {
                    objectName: "packReward1"
                    width: level.w * 0.18
                    height: prizes.rowHeight
                    reward: root.row.prize2View
                }
                Item { width: level.w * 0.03; height: 1 }
                RewardItemView {
                    objectName: "packReward2"
                    width: level.w * 0.18
                    height: prizes.rowHeight
                    reward: root.row.prize3View
                }
            }
            Item { width: 1; height: 5 }
        }
    }
}
