import QtQuick
import Zorv.Base
import Zorv.Ui

// The home screen's two buttons: play (or claim the division's reward) and the leaderboard.
Item {
    id: root

    property string playButtonText: ""
    signal actionPlay
    signal actionLeaderboard

    Row {
        anchors.centerIn: parent
        spacing: root.width * 0.05
        StdButtonStyle {
            objectName: "playButton"
            width: root.width * 0.55
            height: root.height * 0.6
            text: root.playButtonText.toUpperCase()
            onClicked: root.actionPlay()
        }
        StdButtonStyle {
            objectName: "leaderboardButton"
            width: root.width * 0.35
            height: root.height * 0.6
            text: L10n.text("leaderboard").toUpperCase()
            onClicked: root.actionLeaderboard()
        }
    }
}
