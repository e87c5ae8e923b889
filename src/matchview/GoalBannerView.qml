import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Matchview

// The goal banner of either side: the art's banner of the scoring side ("goal_event_big" or
// "goal_event_big_opponent", with the ball at its left end) and over the rest of it "GOAL", the
// scorer's badge and the score.
Item {
    id: root

    property bool opponent: false
    property string badge: ""
    property string score: ""

    Image {
        id: picture
        objectName: "goalBannerImage"
        anchors.fill: parent
        source: root.opponent ? "image://art/goal_event_big_opponent" : "image://art/goal_event_big"
        sourceSize.width: Math.round(width * 2)
        sourceSize.height: Math.round(height * 2)
        fillMode: Image.PreserveAspectFit
    }
    // The band's part right of the ball, where the words and the badge stand.
    Item {
        x: (root.width - picture.paintedWidth) / 2 + picture.paintedWidth * 0.26
        y: (root.height - picture.paintedHeight) / 2 + picture.paintedHeight * 0.12
        width: picture.paintedWidth * 0.66
        height: picture.paintedHeight * 0.76
        Row {
            anchors.centerIn: parent
            spacing: root.width * 0.04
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
                    color: "white"
                    font: Fonts.dinItalic(Math.max(1, root.height * 0.3))
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.score
                    textFormat: Text.PlainText
                    color: "white"
                    font: Fonts.dinBold(Math.max(1, root.height * 0.16))
                }
            }
        }
    }
}
