import QtQuick
import Zorv.Cloud

// Shows the leaderboard screen over its parent whenever a feature asks for one.
Item {
    id: root

    property string leaderboardId: ""

    visible: loader.active

    Connections {
        target: GameCenter

        function onLeaderboardRequested(leaderboardId: string) {
            root.leaderboardId = leaderboardId;
            loader.active = true;
        }
    }

    Loader {
        id: loader

        anchors.fill: parent
        active: false
        sourceComponent: GameCenterLeaderboardView {
            leaderboardId: root.leaderboardId
            onClosed: loader.active = false
        }
    }
}
