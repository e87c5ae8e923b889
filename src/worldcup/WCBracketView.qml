pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Worldcup

// The play-off and the knockout rounds, each tie with both legs and its winner; a round not drawn
// yet lists where its teams come from (league places, play-off and last-16 winners), the later
// ones say they are to be decided.
Flickable {
    id: root

    property var rounds: []

    objectName: "bracket"
    clip: true
    contentHeight: column.height + 20

    Column {
        id: column
        x: 10
        y: 8
        width: root.width - 20
        spacing: 10
        Repeater {
            model: root.rounds
            Column {
                id: round
                required property var modelData
                width: column.width
                spacing: 4
                ShadowText {
                    text: round.modelData.title
                    font: Fonts.dinBold(19)
                }
                Text {
                    visible: round.modelData.ties.length === 0
                    text: L10n.text("wc_tbd")
                    color: "#a0a8c8"
                    font: Fonts.dinRegular(14)
                }
                Repeater {
                    model: round.modelData.ties
                    Rectangle {
                        id: tie
                        required property var modelData
                        width: round.width
                        height: 46
                        radius: 6
                        color: tie.modelData.mine ? "#3a4fa0" : (tie.modelData.placeholder ? "#141b3d" : "#1a2452")
                        Column {
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width * 0.62
                            Text {
                                width: parent.width
                                elide: Text.ElideRight
                                text: tie.modelData.team1
                                color: tie.modelData.finished && !tie.modelData.winnerIsFirst ? "#8088a8" : "white"
                                font: Fonts.dinBold(14)
                            }
                            Text {
                                width: parent.width
                                elide: Text.ElideRight
                                text: tie.modelData.team2
                                color: tie.modelData.finished && tie.modelData.winnerIsFirst ? "#8088a8" : "white"
                                font: Fonts.dinBold(14)
                            }
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: [tie.modelData.leg1, tie.modelData.leg2].filter(t => t.length > 0).join("   ") || "-"
                            color: "#f6d10e"
                            font: Fonts.dinBold(15)
                        }
                    }
                }
            }
        }
    }
}
