import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Packs
import Zorv.Audio
import Zorv.Matchview
import Zorv.Rewards
import Zorv.Draft

// Where a drafted squad plays its matches: the prize ladder and, by the draft's stage, the match
// buttons or "get your reward". A match opens the match screen; leaving during an online search
// cancels the search.
//
// `model` is the draft's match model: draftState, canPlayBotMatch, canPlayOnlineMatch, wins,
// matchesPlayed, scoreSlots, prizeItems, the search flags, matchStart with matchSetup, and
// playBotMatch(), startOnlineMatch(), collectPrizes(), cancelSearch().
StdNavigationBar {
    id: root

    required property var model
    property StackView navigation: null
    property bool isRewardActive: false
    property bool showConfetti: false
    property bool firstAppear: true

    title: L10n.text("prize_progress")

    signal closeRequested

    readonly property int draftState: model.draftState
    readonly property int wins: model.wins
    readonly property int matchesPlayed: model.matchesPlayed

    // Leaving mid-search must not leave the search (or its listeners) running.
    function leave() {
        if (typeof root.model.leave === "function") root.model.leave()
        else if (root.model.connecting) root.model.cancelSearch()
    }
    onBackRequested: leave()
    Component.onDestruction: leave()

    Component.onCompleted: {
        root.showConfetti = root.wins === 4
        if (root.showConfetti) winSound.play("applause_win_season")
        root.firstAppear = false
    }

    SoundEffectPlayer { id: winSound }

    Item {
        id: body
        anchors.fill: parent

        // The ladder fills the upper seven tenths; the buttons stand at the foot of the screen,
        // where the thumb finds them, whatever the height of the phone.
        DraftProgressScoresView {
            objectName: "ladder"
            anchors.horizontalCenter: parent.horizontalCenter
            width: body.width * 0.95
            height: body.height * 0.7
            matchesPlayed: root.matchesPlayed
            wins: root.wins
            scoreSlots: root.model.scoreSlots
        }

        Row {
            objectName: "ladderButtons"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Math.max(16, body.height * 0.05)
            spacing: 12
            StdButtonTightStyle {
                objectName: "rewardButton"
                visible: root.draftState === 3
                text: L10n.text("get_your_reward")
                onClicked: {
                    root.model.collectPrizes()
                    root.isRewardActive = true
                }
            }
            StdButtonTightStyle {
                objectName: "offlineButton"
                visible: root.draftState === 2 && root.model.canPlayBotMatch === true
                text: L10n.text("match_offline")
                onClicked: root.model.playBotMatch()
            }
            StdButtonTightStyle {
                objectName: "onlineButton"
                visible: root.draftState === 2 && root.model.canPlayOnlineMatch === true
                text: L10n.text("match_online")
                onClicked: root.model.startOnlineMatch()
            }
        }

        ConfettiWalkoutView {
            objectName: "confetti"
            // The celebration falls over the ladder.
            readonly property bool liesOver: true
            anchors.fill: parent
            visible: root.showConfetti
            colors: ["#eede88"]
        }
    }

    DraftMatchMakingView {
        anchors.fill: parent
        visible: root.model.connecting === true || root.model.hasError === true || root.model.showError === true
        model: root.model
    }

    // The match is a screen of its own over the ladder, its header and back arrow the only ones.
    Loader {
        id: match
        objectName: "matchScreen"
        anchors.fill: parent
        active: root.model.matchStart === true && !!root.model.matchSetup
        sourceComponent: Item {
            ScreenCover {
                ShowMatchView {
                    anchors.fill: parent
                    setup: root.model.matchSetup
                    showAdOnDisappear: root.model.showAdOnLeave === true
                    onCloseRequested: root.model.matchStart = false
                }
            }
        }
    }

    // The prizes were stored by collectPrizes; the reward screen only shows them.
    Loader {
        anchors.fill: parent
        active: root.isRewardActive
        sourceComponent: ShowRewardView {
            objectName: "rewardScreen"
            rewards: root.model.prizeItems
            onCloseRequested: root.isRewardActive = false
        }
    }
}
