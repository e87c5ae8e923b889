import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Squad
import Zorv.Audio
import Zorv.Matchview

// The pitch tab: the dots stadium zooming in, the header, the event panel, the goal banners, the
// substitutions button, the interactive kick and the shoot-out rows.
Item {
    id: root

    required property MatchObservableObject matchObservableObject
    property real stadiumScale: 0.75
    readonly property real stadiumOffset: 80.0
    readonly property real maxScaleStadium: 1.0
    readonly property real stadiumHeightPercent: 0.65
    property bool showChanges: false
    // The height the frame keeps at the bottom for its own button; the event panel stands above it.
    property real bottomClearance: 0
    readonly property MatchObservableObject m: matchObservableObject
    // The side of the goal being shown, kept until the next banner.
    property bool bannerForOpponent: false

    Connections {
        target: root.m
        function onStateChanged() {
            if (root.m.showGoal || root.m.showOpponentGoal)
                root.bannerForOpponent = root.m.showOpponentGoal;
        }
    }

    signal changesRequested

    PitchBackground {
        anchors.fill: parent
    }

    DotsStadiumView {
        objectName: "stadium"
        visible: root.m.showStadium
        opacity: root.m.showStadium ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        x: (root.width - width) / 2
        y: root.height * 0.125 + root.width * 0.25 / 2
        height: root.height * root.stadiumHeightPercent
        width: height * 440 / 656
        scale: root.stadiumScale
        matchObservableObject: root.m
    }

    Column {
        width: root.width
        visible: root.m.showHeader
        Rectangle {
            width: root.width
            height: 50
            color: Colors.fromHex("#7f000000")
        }
        MatchHeaderView {
            width: root.width
            height: root.width * 0.25
            matchObservableObject: root.m
        }
    }

    MinuteEventView {
        objectName: "eventInfo"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.max(root.height * 0.04, root.bottomClearance)
        width: root.width * 0.9
        height: root.height * 0.32
        visible: opacity > 0
        opacity: root.m.showEventInfo && !root.m.showInteractiveAction ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.m.showDots ? 1000 : 0; easing.type: Easing.InOutQuad } }
        info: root.m.eventInfo
    }

    // The goal banner comes up whole at once, over every panel of the pitch, and only fades when it
    // goes; it keeps the scoring side while it fades, so its colours never switch on the way out.
    GoalBannerView {
        id: banner
        objectName: "goalBanner"
        z: 10
        anchors.centerIn: parent
        width: root.width * 0.8
        height: root.width * 0.36
        visible: opacity > 0
        opacity: 0
        opponent: root.bannerForOpponent
        // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
        badge: root.bannerForOpponent ? (root.m.team2.badge ?? "") : (root.m.team1.badge ?? "") // qmllint disable type
        // The header's own score text: the goal is counted once its banner shows.
        score: root.m.scoreText
        states: State {
            name: "up"
            when: root.m.showGoal || root.m.showOpponentGoal
            PropertyChanges { target: banner; opacity: 1 }
        }
        transitions: Transition {
            from: "up"
            to: ""
            NumberAnimation { property: "opacity"; duration: root.m.showDots ? 500 : 0 }
        }
    }

    // The interactive kick: the penalty duel, built anew for every chance.
    Loader {
        objectName: "interactive"
        active: root.m.showInteractiveAction
        anchors.fill: parent
        z: 5
        sourceComponent: PenaltyChanceView {
            model: PenaltyObservableObject {
                match: root.m
            }
        }
    }

    Column {
        objectName: "penaltyRows"
        visible: root.m.penaltyStarted
        anchors.horizontalCenter: parent.horizontalCenter
        y: 50 + root.width * 0.25 + 8
        spacing: 6
        PenaltyBallsView {
            goals: root.m.penaltyGoals1
        }
        PenaltyBallsView {
            goals: root.m.penaltyGoals2
        }
    }

    Item {
        objectName: "changesButton"
        visible: root.m.showChangesButton
        // Over the penalty duel, which covers the whole pitch while it waits for the player: then
        // in the band of its SHOOT or SAVE title, beside the title and above the duel's cards.
        // Its height is one binding, never an anchor let go: a released anchor leaves the button
        // where it stood, over the duel's second card.
        readonly property bool overDuel: root.m.showInteractiveAction
        z: 6
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: overDuel ? root.height * 0.625 - 5 - height / 2 : root.height - 12 - height
        width: 75
        height: 75
        Image {
            anchors.fill: parent
            source: "image://art/tactics_icon"
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                root.showChanges = true;
                root.m.paused = true;
                root.changesRequested();
            }
        }
    }

    Timer {
        id: zoom
        interval: 500
        onTriggered: {
            zoomAnimation.start();
            kickOff.start();
        }
    }
    NumberAnimation {
        id: zoomAnimation
        target: root
        property: "stadiumScale"
        to: root.maxScaleStadium
        duration: 1000
    }
    Timer {
        id: kickOff
        interval: 1500
        onTriggered: root.m.startMatch()
    }

    Component.onCompleted: {
        if (root.m.showStadium) {
            root.stadiumScale = root.maxScaleStadium;
            return;
        }
        root.m.showStadium = true;
        zoom.start();
    }
}
