pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Worldcup

// The league table: places 1 to 8 go to the last 16, 9 to 24 to the play-off; my club stands out.
Item {
    id: root

    property var model: null

    Row {
        id: head
        x: 8
        width: root.width - 16
        height: 26
        Repeater {
            model: [["#", 0.08], ["", 0.46], ["P", 0.08], ["W", 0.07], ["D", 0.07], ["L", 0.07], ["GD", 0.09], ["PTS", 0.08]]
            Text {
                required property var modelData
                width: head.width * modelData[1]
                height: head.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: modelData[0]
                color: "#a0a8c8"
                font: Fonts.dinBold(13)
            }
        }
    }

    ListView {
        id: list
        objectName: "tableList"
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: root.model
        delegate: Rectangle {
            id: row
            required property int position
            required property string name
            required property string badge
            required property int played
            required property int wins
            required property int draws
            required property int losses
            required property int goalsFor
            required property int goalsAgainst
            required property int points
            required property bool mine
            required property int zone
            x: 8
            width: list.width - 16
            height: 30
            color: row.mine ? "#3a4fa0" : (row.position % 2 ? "#161f48" : "#1b2554")
            Rectangle {
                width: 4
                height: parent.height
                color: row.zone === 0 ? "#2ecc71" : (row.zone === 1 ? "#f6d10e" : "transparent")
            }
            Row {
                anchors.fill: parent
                Text {
                    width: row.width * 0.08
                    height: row.height
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: row.position
                    color: "white"
                    font: Fonts.dinBold(14)
                }
                Item {
                    width: row.width * 0.46
                    height: row.height
                    Image {
                        id: badge
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        source: "image://art/" + row.badge
                        sourceSize.width: Math.round(width)
                        sourceSize.height: Math.round(height)
                    }
                    Text {
                        anchors.left: badge.right
                        anchors.leftMargin: 6
                        anchors.right: parent.right
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: row.name
                        color: "white"
                        font: Fonts.dinRegular(14)
                    }
                }
                Repeater {
                    model: [[row.played, 0.08], [row.wins, 0.07], [row.draws, 0.07], [row.losses, 0.07],
                        [row.goalsFor - row.goalsAgainst, 0.09], [row.points, 0.08]]
                    Text {
                        required property var modelData
                        width: row.width * modelData[1]
                        height: row.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData[0]
                        color: "white"
                        font: Fonts.dinRegular(14)
                    }
                }
            }
        }
    }
}
