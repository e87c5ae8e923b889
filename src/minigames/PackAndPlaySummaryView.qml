import QtQuick

// Both teams of a finished game side by side.
Rectangle {
    id: root

    property var team1: ({})
    property var team2: ({})

    objectName: "packAndPlaySummary"
    radius: 10
    color: "#7ea4a4a4"
    border.color: "#000000"
    border.width: 2
    clip: true

    Row {
        anchors.centerIn: parent
        spacing: 6
        PackAndPlaySummaryTeamView {
            width: root.width * 0.45
            height: root.height * 0.95
            team: root.team1
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: root.height * 0.7
            color: "#ffffff"
        }
        PackAndPlaySummaryTeamView {
            width: root.width * 0.45
            height: root.height * 0.95
            team: root.team2
        }
    }
}
