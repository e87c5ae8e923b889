pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Matchview
import Zorv.Worldcup

// The cup's leading scorers, most goals first; my players stand out.
Item {
    id: root

    property var scorers: []

    ListView {
        id: list
        objectName: "scorersList"
        anchors.fill: parent
        anchors.topMargin: 6
        clip: true
        spacing: 6
        model: root.scorers
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            x: 10
            width: list.width - 20
            height: 70
            radius: 8
            color: row.modelData.mine ? "#3a4fa0" : "#1a2452"
            Text {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                text: row.index + 1
                color: "white"
                font: Fonts.dinBold(18)
            }
            MatchCardView {
                x: 36
                anchors.verticalCenter: parent.verticalCenter
                height: 62
                card: row.modelData.card
            }
            Text {
                x: 100
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - 170
                elide: Text.ElideRight
                text: row.modelData.name
                color: "white"
                font: Fonts.dinBold(16)
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.goals
                color: "#f6d10e"
                font: Fonts.dinBold(22)
            }
        }
    }
}
