import QtQuick
import Zorv.Cloud

// Shows the leaderboard screen over its parent whenever a feature asks for one.
Item {
    id: root

    property string leaderboardId: ""

    visible: loader.status === Loader.Ready

    Connections {
        target: GameCenter

        function onLeaderboardRequested(leaderboardId: string) {
            root.leaderboardId = leaderboardId;
            loader.setSource("GameCenterLeaderboardView.qml", { leaderboardId: leaderboardId });
        }
    }

    Loader {
        id: loader

        anchors.fill: parent
    }

    Connections {
        target: loader.item as GameCenterLeaderboardView

        function onClosed() {
            loader.source = "";
        }
    }
}
