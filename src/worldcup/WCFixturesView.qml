pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Worldcup

// My matches in the order they are played: the eight league rounds, then every knockout leg.
Item {
    id: root

    property var fixtures: []

    ListView {
        id: list
        objectName: "fixturesList"
        anchors.fill: parent
        anchors.topMargin: 6
        clip: true
        spacing: 6
        model: root.fixtures
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            x: 10
            width: list.width - 20
            height: 58
            radius: 8
            color: "#1a2452"
            border.width: 2
            border.color: row.modelData.won ? "#2ecc71" : (row.modelData.lost ? "#e74c3c" : (row.modelData.played ? "#a0a8c8" : "transparent"))
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 3
                text: row.index < 8 ? L10n.format("wc_round", [row.index + 1]) : ""
                color: "#a0a8c8"
                font: Fonts.dinRegular(11)
            }
            Image {
                id: badge1
                x: 8
                y: 22
                width: 26
                height: 26
                source: "image://art/" + row.modelData.badge1
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
            }
            Text {
                anchors.left: badge1.right
                anchors.leftMargin: 6
                anchors.right: score.left
                anchors.rightMargin: 6
                anchors.verticalCenter: badge1.verticalCenter
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                text: row.modelData.team1
                color: "white"
                font: Fonts.dinBold(15)
            }
            Text {
                id: score
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: badge1.verticalCenter
                width: 64
                horizontalAlignment: Text.AlignHCenter
                text: row.modelData.score
                color: "#f6d10e"
                font: Fonts.dinBold(17)
            }
            Text {
                anchors.left: score.right
                anchors.leftMargin: 6
                anchors.right: badge2.left
                anchors.rightMargin: 6
                anchors.verticalCenter: badge1.verticalCenter
                elide: Text.ElideRight
                text: row.modelData.team2
                color: "white"
                font: Fonts.dinBold(15)
            }
            Image {
                id: badge2
                anchors.right: parent.right
                anchors.rightMargin: 8
                y: 22
                width: 26
                height: 26
                source: "image://art/" + row.modelData.badge2
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
            }
        }
    }
}
