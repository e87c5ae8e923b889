import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Quizzes

// One group of matches: while open and not voted, a score per match (tap + or - under each side)
// and the send button; afterwards the prediction beside the real score, the points, the reward
// and the leaderboard.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property WhoWinObservableObject model: null

    readonly property var group: model ? model.selected : ({})
    readonly property bool editable: group.open === true && group.voted !== true

    objectName: "whoWinGroup"
    title: group.name || ""

    Component.onCompleted: if (root.group.hasRealScores === true) root.model.loadLeaderboard()

    function goalsOf(value) {
        return value === undefined ? 0 : value
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + 20
        clip: true

        Column {
            id: content
            width: root.width
            spacing: 10

            Item { width: 1; height: 4 }

            Repeater {
                objectName: "matchRows"
                model: root.group.matches || []
                delegate: Rectangle {
                    id: match
                    required property var modelData
                    required property int index
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: root.width * 0.94
                    height: 78
                    radius: 10
                    color: "#1c2326"

                    readonly property int g1: root.goalsOf(modelData.predicted1)
                    readonly property int g2: root.goalsOf(modelData.predicted2)

                    function change(side, delta) {
                        const a = Math.max(0, match.g1 + (side === 1 ? delta : 0))
                        const b = Math.max(0, match.g2 + (side === 2 ? delta : 0))
                        root.model.setPrediction(match.index, a, b)
                    }

                    ShadowText {
                        x: 10
                        width: parent.width * 0.3
                        anchors.verticalCenter: parent.verticalCenter
                        text: match.modelData.team1Name
                        font: Fonts.dinBold(15)
                        wrapMode: Text.WordWrap
                        color: "#ffffff"
                    }
                    ShadowText {
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        width: parent.width * 0.3
                        horizontalAlignment: Text.AlignRight
                        anchors.verticalCenter: parent.verticalCenter
                        text: match.modelData.team2Name
                        font: Fonts.dinBold(15)
                        wrapMode: Text.WordWrap
                        color: "#ffffff"
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        Repeater {
                            model: [1, 2]
                            delegate: Column {
                                id: side
                                required property int modelData
                                spacing: 2
                                ShadowText {
                                    objectName: "goals" + match.index + "_" + side.modelData
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: (side.modelData === 1 ? match.modelData.predicted1 : match.modelData.predicted2) === undefined
                                          ? "-" : (side.modelData === 1 ? match.g1 : match.g2)
                                    font: Fonts.dinBold(26)
                                    color: "#eede88"
                                }
                                Row {
                                    visible: root.editable
                                    spacing: 4
                                    Repeater {
                                        model: [-1, 1]
                                        delegate: Rectangle {
                                            required property int modelData
                                            objectName: "step" + match.index + "_" + side.modelData
                                                        + (modelData < 0 ? "down" : "up")
                                            width: 24
                                            height: 24
                                            radius: 12
                                            color: "#108ffa"
                                            ShadowText {
                                                anchors.centerIn: parent
                                                text: parent.modelData < 0 ? "\u2212" : "+"
                                                font: Fonts.dinBold(16)
                                                color: "#ffffff"
                                            }
                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: match.change(side.modelData, parent.modelData)
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    ShadowText {
                        objectName: "realScore" + match.index
                        visible: match.modelData.real1 !== undefined
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 4
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: L10n.format("who_wins_real_score", [match.modelData.real1, match.modelData.real2])
                        font: Fonts.dinRegular(13)
                        color: "#8fd3ff"
                    }
                }
            }

            PillButton {
                objectName: "sendButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.editable
                enabled: root.model !== null && !root.model.inProgress
                text: L10n.text("voting_send")
                onClicked: root.model.sendVote()
            }

            VotingStatusView {
                width: parent.width * 0.9
                anchors.horizontalCenter: parent.horizontalCenter
                model: root.model
            }

            VotingResultPanel {
                width: parent.width * 0.9
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.group.hasRealScores === true
                model: root.model
                resultText: root.group.points !== undefined ? L10n.formatCount("who_wins_points", root.group.points)
                                                            : L10n.text("voting_not_voted")
                rewardPack: root.group.voted === true ? (root.group.rewardPack || "") : ""
                claimed: root.group.claimed === true || root.model.rewardTaken
            }
        }
    }
}
