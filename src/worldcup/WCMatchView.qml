import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Matchview
import Zorv.Worldcup

// My next cup match: the opponent's eleven before kick-off, then the live match; its
// substitutions button opens the cup's substitutions panel over the paused match.
Item {
    id: root

    required property WorldCupManager manager
    property StackView navigation: null
    property bool live: false
    property bool showSubs: false
    property bool showLineup: false

    signal closeRequested

    function leave() {
        root.manager.closeMatch();
        root.closeRequested();
    }

    StdNavigationBar {
        anchors.fill: parent
        visible: !root.live
        title: root.manager.matchSetup ? root.manager.matchSetup.matchTitle : ""
        onBackRequested: root.leave()

        OpponentSquadView {
            anchors.fill: parent
            team: root.manager.matchSetup ? root.manager.matchSetup.opponent : ({})
            // The eleven end above the buttons, so they cover none of them (the keeper least).
            bottomInset: actions.height + actions.anchors.bottomMargin + 8
        }
        Column {
            id: actions
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            spacing: 8
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
                visible: !!root.manager.nextMatch.firstLeg // qmllint disable type
                // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
                text: root.manager.nextMatch.firstLeg ?? "" // qmllint disable type
                color: "white"
                font: Fonts.dinBold(16)
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !root.manager.lineupValid
                // A list from C++ is a JavaScript array here; Qt 6.4's qmllint knows none of its methods.
                text: root.manager.lineupRequirements.filter(r => !r.fulfilled).map(r => r.text).join("\n") // qmllint disable type
                horizontalAlignment: Text.AlignHCenter
                color: "#ff8a80"
                font: Fonts.dinBold(14)
            }
            StdButtonStyle {
                objectName: "lineupButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                text: L10n.text("wc_lineup").toUpperCase()
                onClicked: root.showLineup = true
            }
            StdButtonStyle {
                objectName: "kickOffButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                enabled: root.manager.lineupValid
                opacity: enabled ? 1 : 0.5
                text: L10n.text("wc_play_match").toUpperCase()
                onClicked: root.live = root.manager.kickOff()
            }
        }
    }

    Loader {
        objectName: "lineupLoader"
        anchors.fill: parent
        z: 5
        active: root.showLineup && !root.live
        sourceComponent: WCSquadView {
            manager: root.manager
            onBackRequested: root.showLineup = false
        }
    }

    Loader {
        id: liveMatch
        objectName: "liveMatch"
        anchors.fill: parent
        active: root.live && !!root.manager.matchSetup
        sourceComponent: Item {
            property alias match: match
            MatchObservableObject {
                id: match
                setup: root.manager.matchSetup
            }
            MatchSimulationTabView {
                anchors.fill: parent
                matchObservableObject: match
                onCloseRequested: root.leave()
                onChangesRequested: root.showSubs = true
            }
        }
    }

    Loader {
        objectName: "subsPanel"
        anchors.fill: parent
        z: 10
        active: root.showSubs && liveMatch.item !== null
        sourceComponent: WCFieldSubsView {
            match: liveMatch.item.match
            onCloseRequested: root.showSubs = false
        }
    }
}
