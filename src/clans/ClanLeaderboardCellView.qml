import QtQuick
import Zorv.Ui

// One clan of a leaderboard: its place, badge, name, and wins over goals scored and conceded.
Item {
    id: root

    property int rank: 0
    property string name: ""
    property real badge1: 0
    property real badge2: 0
    property real badge3: 0
    property int wins: 0
    // "(40:25)": goals scored, goals conceded.
    property string results: ""

    Row {
        anchors.fill: parent

        Item {
            width: root.width * 0.12
            height: root.height
            BoardText {
                objectName: "clanRank"
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                text: String(root.rank)
                size: root.height * 0.5
                minimumScale: 0.1
            }
        }
        Item {
            width: root.height * 0.75 + 20
            height: root.height
            CustomBadgeView {
                anchors.centerIn: parent
                width: root.height * 0.75
                height: width
                badge1: root.badge1
                badge2: root.badge2
                badge3: root.badge3
            }
        }
        BoardText {
            objectName: "clanName"
            width: root.width - root.width * 0.12 - root.height * 0.75 - 20 - root.width * 0.15
            height: root.height
            horizontalAlignment: Text.AlignLeft
            text: root.name
            size: root.height * 0.5
            minimumScale: 0.5
        }
        Item {
            width: root.width * 0.15
            height: root.height
            Column {
                anchors.centerIn: parent
                width: parent.width - 10
                BoardText {
                    objectName: "clanWins"
                    width: parent.width
                    text: root.wins + " "
                    size: root.height * 0.4
                    minimumScale: 0.4
                }
                BoardText {
                    objectName: "clanGoals"
                    width: parent.width
                    text: root.results
                    size: root.height * 0.3
                    minimumScale: 0.4
                }
            }
        }
    }
}
