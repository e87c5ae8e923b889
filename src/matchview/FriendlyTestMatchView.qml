import QtQuick
import Zorv.Matchview

// A friendly against a club side from the shipped catalogue, on a fresh seed: the way into the
// match screens until the match modes have their own menus.
Item {
    id: root

    signal closeRequested

    MatchFactory {
        id: matchFactory
    }

    ShowMatchView {
        anchors.fill: parent
        setup: matchFactory.friendlyTestMatch(Math.floor(Math.random() * 100000) + 1)
        onCloseRequested: root.closeRequested()
    }
}
