import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Rewards
import Zorv.Matchview
import Zorv.Audio
import Zorv.Packs
import Zorv.Tournaments

// One online tournament's bracket: the room filling, the rounds revealed as the player watches
// them, the next match, and at the end the placement's prizes (and the cup for a won final).
StdNavigationBar {
    id: root
    objectName: "knockoutBracketView"

    property StackView navigation: null
    property var tournament: ({})
    signal closeRequested

    // The round while the run lasts, the placement once it is over.
    title: L10n.text(run.statusKey)

    // The prize screen opens once: the claim button goes for the rest of the screen's life.
    property bool isRewardActive: false
    property bool rewardClaimed: false
    // A won run's confetti, decided each time the screen shows.
    property bool showConfetti: false

    function claimReward() {
        if (root.rewardClaimed) return
        root.rewardClaimed = true
        root.isRewardActive = true
    }
    function startWatching() {
        root.showConfetti = run.won && run.finished
        if (root.showConfetti) applause.play("applause_win_season")
        run.attach()
    }

    TournamentObservableObject {
        id: run
        // The run can end while the screen shows: the winner's confetti and applause then.
        onChanged: if (run.finished && run.won && !root.showConfetti) root.startWatching()
    }
    SoundEffectPlayer {
        id: applause
    }
    Component.onCompleted: {
        run.open(root.tournament)
        root.startWatching()
    }
    // The seasons stadium (the menus paint it; the art has no picture of that name).
    MenuPicture {
        anchors.fill: parent
        name: "background_seasons"
        stretch: true
    }

    // The room listener lives while the screen is shown.
    StackView.onActivated: root.startWatching()
    StackView.onDeactivated: run.detach()

    Text {
        id: status
        objectName: "statusText"
        y: 8
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: run.error.length > 0 ? run.error
                                   : run.playerCount < 16 ? L10n.text("tour_waiting_players") + " " + run.playerCount + "/16"
                                                          : L10n.text(run.statusKey)
        color: run.error.length > 0 ? "#ff8080" : "white"
        font: Fonts.dinBold(20)
        wrapMode: Text.WordWrap
    }

    Item {
        id: drawing
        objectName: "bracket"
        anchors.top: status.bottom
        anchors.topMargin: 8
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8

        Canvas {
            objectName: "connectorLines"
            anchors.fill: parent
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = "white"
                ctx.lineWidth = 2
                ctx.lineCap = "butt"
                ctx.lineJoin = "miter"
                ctx.miterLimit = 10
                ctx.beginPath()
                for (const stroke of run.lines) {
                    for (let i = 0; i < stroke.length; ++i) {
                        const px = stroke[i].x * width
                        const py = stroke[i].y * height
                        if (i === 0) ctx.moveTo(px, py)
                        else ctx.lineTo(px, py)
                    }
                }
                const r = run.circleRadius * height
                ctx.moveTo(width / 2 + r, height / 2)
                ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
                ctx.stroke()
            }
        }
        Repeater {
            model: run.matches
            delegate: MatchBox {
                required property var modelData
                required property int index
                objectName: "match_" + index
                match: modelData
                width: drawing.width * 0.18
                x: modelData.x * drawing.width - width / 2
                y: modelData.y * drawing.height - height / 2
            }
        }
        FinalMatchView {
            anchors.fill: parent
            match: run.finalMatch
        }
    }

    Column {
        id: footer
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.9
        spacing: 10

        // The round just played, named as such: alone above the next match it read as that
        // match's score.
        Row {
            objectName: "lastResultRow"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            visible: run.lastResult.length > 0 && !run.finished
            Text {
                objectName: "lastResultCaption"
                anchors.baseline: lastResult.baseline
                text: L10n.text("tour_last_round").toUpperCase()
                color: "#a0a8b4"
                font: Fonts.dinBold(13)
            }
            Text {
                id: lastResult
                objectName: "lastResult"
                width: Math.min(implicitWidth, footer.width * 0.9 - x)
                text: run.lastResult
                color: "white"
                font: Fonts.dinRegular(15)
                elide: Text.ElideRight
            }
        }
        // Over: the placement and, once, the way to the prizes.
        Column {
            objectName: "finishedFooter"
            width: parent.width
            spacing: 10
            visible: run.finished
            Text {
                objectName: "placementText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.text(run.statusKey)
                color: "white"
                font: Fonts.dinRegular(15)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 2
            }
            Item {
                width: parent.width
                height: 30
                StdButtonTightStyle {
                    objectName: "claimRewardButton"
                    anchors.centerIn: parent
                    visible: !root.rewardClaimed
                    text: L10n.text("get_your_reward").toUpperCase()
                    onClicked: root.claimReward()
                }
            }
        }
        // The room is full and the local player has a match to play.
        Column {
            objectName: "readyFooter"
            width: parent.width
            spacing: 10
            visible: !run.finished && run.playerCount === 16 && run.opponentName.length > 0
            NextMatchButton {
                width: parent.width
                height: root.height * 0.045
                match: run.nextMatch
            }
            Item {
                width: parent.width
                height: 30
                StdButtonTightStyle {
                    objectName: "playButton"
                    anchors.centerIn: parent
                    text: L10n.text("play").toUpperCase()
                    onClicked: run.playNext()
                }
            }
        }
        // Anything else: the room is filling, or the scores are still to come.
        Column {
            objectName: "waitingFooter"
            width: parent.width
            spacing: 10
            visible: !run.finished && !(run.playerCount === 16 && run.opponentName.length > 0)
                     && run.error.length === 0
            ShadowText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.text("waiting_for_opponents")
                font: Fonts.dinRegular(15)
            }
            ZorvActivityIndicatorView {
                objectName: "waitingIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 50
                height: 50
            }
        }
    }

    TextToast {
        objectName: "bracketNetworkToast"
        isPresented: run.showNetworkErrorToast && !run.matchStart
        text: L10n.text("network_error")
        onDismissRequested: run.showNetworkErrorToast = false
    }

    // The opponent plays a card this installation lacks: the match is not played.
    ModalCenterView {
        objectName: "unknownCardDialog"
        isPresented: run.shouldUpgradeApp
        cancellable: false
        onDismissRequested: run.shouldUpgradeApp = false
        InfoDialogView {
            anchors.horizontalCenter: parent.horizontalCenter
            isDisplayed: run.shouldUpgradeApp
            title: L10n.text("error")
            desciption: L10n.text("unknown_card")
            onDismissRequested: run.shouldUpgradeApp = false
        }
    }

    Loader {
        objectName: "confetti"
        anchors.fill: parent
        z: 40
        active: root.showConfetti
        sourceComponent: ConfettiWalkoutView {
            colors: ["#eede88"]
        }
    }

    // The prizes the finished run stored, until the prize screen is closed.
    Loader {
        objectName: "prizeScreen"
        anchors.fill: parent
        z: 60
        active: root.isRewardActive
        sourceComponent: ShowRewardView {
            rewards: run.prizes
            onCloseRequested: root.isRewardActive = false
            onBackRequested: root.isRewardActive = false
            MouseArea { anchors.fill: parent; z: -1 } // nothing below is tapped through
        }
    }

    // The cup of a won final; it also shows here once the match screen has gone.
    TournamentCupDialog {
        model: run
    }

    // The replay is a screen of its own over the bracket.
    Loader {
        objectName: "matchScreen"
        anchors.fill: parent
        active: run.matchStart && !!run.matchSetup
        sourceComponent: ScreenCover {
            TournamentMatchView {
                anchors.fill: parent
                model: run
                onCloseRequested: run.matchStart = false
            }
        }
    }
}
