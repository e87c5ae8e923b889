pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Matchview
import Zorv.Worldcup

// The team choice: every club of the cup with its level and three of its cards (the best in the
// middle); a tap starts the cup with that club.
Item {
    id: root

    required property WorldCupManager manager
    signal teamChosen

    Column {
        id: heading
        width: root.width
        topPadding: 10
        spacing: 4
        ShadowText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("wc_choose_team")
            font: Fonts.dinBold(24)
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: L10n.text("wc_choose_team_hint")
            color: "#c8d0ee"
            font: Fonts.dinRegular(15)
        }
    }

    ListView {
        id: list
        objectName: "clubList"
        anchors.top: heading.bottom
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        spacing: 8
        model: root.manager.selectableClubs
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            objectName: "club_" + index
            x: 10
            width: list.width - 20
            height: 104
            radius: 12
            color: "#1a2452"
            Image {
                id: badge
                x: 10
                y: 12
                width: 46
                height: 46
                source: "image://art/" + row.modelData.badge
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
            }
            Column {
                anchors.left: badge.right
                anchors.leftMargin: 8
                anchors.right: showcase.left
                anchors.rightMargin: 6
                y: 8
                spacing: 2
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: row.modelData.name
                    color: "white"
                    font: Fonts.dinBold(16)
                }
                Text {
                    text: L10n.format("wc_level", [row.modelData.level])
                    color: "#f6d10e"
                    font: Fonts.dinBold(16)
                }
                Text {
                    text: "OVR " + row.modelData.overall
                    color: "#c8d0ee"
                    font: Fonts.dinRegular(14)
                }
            }
            Row {
                id: showcase
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Repeater {
                    model: row.modelData.showcase
                    MatchCardView {
                        required property var modelData
                        required property int index
                        height: index === 1 ? 80 : 68
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        card: modelData
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (root.manager.startCup(row.modelData.teamId))
                        root.teamChosen();
                }
            }
        }
    }
}
