import QtQuick
import QtQuick.Controls
import Zorv.Squad
import Zorv.Matchview
import Zorv.Online

// One online friendly from the search to the replay: the waiting screen while the search runs or
// after it failed, then the match.
Item {
    id: root

    property StackView navigation: null
    // How it started: a random opponent unless the opener configures the model first.
    property MatchObservableData matchObservableData: MatchObservableData {}
    property bool matchmakingStarted: false
    readonly property bool showsSearch: matchObservableData.connecting || matchObservableData.error !== ""
                                        || matchObservableData.shouldUpgradeApp

    objectName: "quickFriendlyMatchView"

    signal closeRequested

    function begin() {
        if (root.matchmakingStarted) return
        root.matchmakingStarted = true
        root.matchObservableData.startMatchmaking()
    }

    // Later, so the opener configures the model (an invitation) first.
    // Qt 6.4's qmllint types Qt.callLater as a property, not a method.
    Component.onCompleted: Qt.callLater(begin) // qmllint disable type
    // Leaving before the replay's end counts the match then, not earlier.
    Component.onDestruction: if (root.matchObservableData) root.matchObservableData.leaveMatch()

    Rectangle {
        anchors.fill: parent
        color: "#161b22"
        visible: root.showsSearch
    }

    FriendlyMatchMakingView {
        objectName: "matchMaking"
        anchors.fill: parent
        visible: root.showsSearch
        model: root.matchObservableData
        onLeaveRequested: root.closeRequested()
    }

    Loader {
        objectName: "replay"
        anchors.fill: parent
        active: !root.showsSearch && root.matchObservableData.friendlyMatch !== null
        sourceComponent: ShowMatchView {
            setup: root.matchObservableData.friendlyMatch
            showAdOnDisappear: false
            onCloseRequested: {
                root.matchObservableData.leaveMatch()
                root.closeRequested()
            }
        }
    }
}
