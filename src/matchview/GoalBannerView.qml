import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Matchview

// The goal banner of either side: a slanted ribbon in the team's colour with "GOAL", the ball,
// the scorer's badge and the score.
Item {
    id: root

    property bool opponent: false
    property string badge: ""
    property string score: ""

    Rectangle {
        anchors.centerIn: parent
        width: root.width * 1.2
        height: root.height * 0.62
        rotation: -6
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: root.opponent ? "#0b8f3f" : "#0a5fb0" }
            GradientStop { position: 0.5; color: root.opponent ? "#08f35c" : "#108ffa" }
            GradientStop { position: 1.0; color: root.opponent ? "#0b8f3f" : "#0a5fb0" }
        }
        border.color: "white"
        border.width: 3
    }
    Row {
        anchors.centerIn: parent
        spacing: root.width * 0.04
        rotation: -6
        Image {
            anchors.verticalCenter: parent.verticalCenter
            height: root.height * 0.4
            width: height
            fillMode: Image.PreserveAspectFit
            source: root.badge ? "image://art/" + root.badge : ""
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.text("goal_banner").toUpperCase()
                textFormat: Text.PlainText
                color: root.opponent ? "black" : "white"
                font: Fonts.dinItalic(Math.max(1, root.height * 0.3))
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.score
                textFormat: Text.PlainText
                color: root.opponent ? "black" : "white"
                font: Fonts.dinBold(Math.max(1, root.height * 0.16))
            }
        }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            height: root.height * 0.36
            width: height
            source: "image://art/ball_scored"
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
    }
}
