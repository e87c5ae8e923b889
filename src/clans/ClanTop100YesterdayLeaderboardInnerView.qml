import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// Yesterday's best clans on one scrolling page.
StdClanNavigationBar {
    id: root

    property ClanLeaderboardYesterdayObservableObject model: null
    readonly property real screenWidth: width
    readonly property real screenHeight: height

    objectName: "clanTop100Inner"
    title: L10n.text("top_100_clans_yesterday")

    BoardText {
        id: note
        objectName: "leaderboardNote"
        x: 12
        y: 5
        width: parent.width - 24
        text: L10n.text("clan_leaderboard_updated")
        size: 20
        minimumScale: 0.1
    }
    ClanLeaderboardListArea {
        anchors.top: note.bottom
        anchors.topMargin: 5
        anchors.bottom: parent.bottom
        width: parent.width
        screenWidth: root.screenWidth
        screenHeight: root.screenHeight
        rows: root.model ? root.model.clanList : null
        emptyText: L10n.text("no_ranks")
    }
}
