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
            height: 52
            radius: 8
            color: "#1a2452"
            border.width: 2
            border.color: row.modelData.won ? "#2ecc71" : (row.modelData.lost ? "#e74c3c" : (row.modelData.played ? "#a0a8c8" : "transparent"))
            Text {
                x: 8
                y: 4
                text: row.index < 8 ? L10n.format("wc_round", [row.index + 1]) : ""
                color: "#a0a8c8"
                font: Fonts.dinRegular(11)
            }
            Text {
                anchors.right: score.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: row.width * 0.34
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                text: row.modelData.team1
                color: "white"
                font: Fonts.dinBold(15)
            }
            Image {
                anchors.right: score.left
                anchors.rightMargin: row.width * 0.34 + 12
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: "image://art/" + row.modelData.badge1
                sourceSize: Qt.size(width, height)
            }
            Text {
                id: score
                anchors.centerIn: parent
                width: row.width * 0.2
                horizontalAlignment: Text.AlignHCenter
                text: row.modelData.score
                color: "#f6d10e"
                font: Fonts.dinBold(17)
            }
            Text {
                anchors.left: score.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: row.width * 0.34
                elide: Text.ElideRight
                text: row.modelData.team2
                color: "white"
                font: Fonts.dinBold(15)
            }
            Image {
                anchors.left: score.right
                anchors.leftMargin: row.width * 0.34 + 12
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: "image://art/" + row.modelData.badge2
                sourceSize: Qt.size(width, height)
            }
        }
    }
}
