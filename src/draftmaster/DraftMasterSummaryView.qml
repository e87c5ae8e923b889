import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Draftmaster

// The result card of a ranked match: both drafted squads side by side, this player's on the left.
Item {
    id: root

    required property DraftMasterObservableData model

    // Dark glass: the card lies on the light wallpaper, and its words are white.
    Rectangle {
        anchors.fill: parent
        radius: 10
        color: "#e61d2336"
        border.color: "black"
        border.width: 2
    }
    Row {
        anchors.centerIn: parent
        spacing: root.width * 0.03
        DraftMasterSummaryTeamView {
            objectName: "team1"
            width: root.width * 0.45
            height: root.height * 0.95
            model: root.model
            teamName: root.model.team1Name
            badge: root.model.team1Badge
            squad: root.model.squad1
            time: root.model.time1
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: root.height * 0.7
            color: "white"
        }
        DraftMasterSummaryTeamView {
            objectName: "team2"
            width: root.width * 0.45
            height: root.height * 0.95
            model: root.model
            teamName: root.model.team2Name
            badge: root.model.team2Badge
            squad: root.model.squad2
            time: root.model.time2
        }
    }
}
