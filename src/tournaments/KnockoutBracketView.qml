import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards
import Zorv.Matchview
import Zorv.Tournaments

// One online tournament's bracket: the room filling, the rounds revealed as the player watches
// them, the next match, and at the end the placement's prizes (and the cup for a won final).
StdNavigationBar {
    id: root
    objectName: "knockoutBracketView"

    property StackView navigation: null
    property var tournament: ({})
    signal closeRequested

    title: root.tournament.name || L10n.text("tournaments")

    TournamentObservableObject {
        id: run
    }
    Component.onCompleted: run.open(root.tournament)
    // The room listener lives while the screen is shown.
    StackView.onActivated: run.attach()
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
                match: modelData
                width: drawing.width * 0.18
                x: modelData.x * drawing.width - width / 2
                y: modelData.y * drawing.height - height / 2
            }
        }
        MatchBox {
            objectName: "finalMatch"
            match: run.finalMatch
            width: drawing.width * 0.3
            x: (drawing.width - width) / 2
            y: (drawing.height - height) / 2
        }
    }

    Column {
        id: footer
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.9
        spacing: 8

        Text {
            objectName: "lastResult"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: run.lastResult.length > 0
            text: run.lastResult
            color: "white"
            font: Fonts.dinRegular(17)
        }
        Row {
            objectName: "prizeRow"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            visible: run.finished
            Repeater {
                model: run.prizes
                RewardItemView {
                    required property var modelData
                    width: 80
                    height: 100
                    reward: modelData
                }
            }
        }
        Button {
            objectName: "playButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: run.opponentName.length > 0
            text: L10n.text("tour_play_vs") + " " + run.opponentName
            onClicked: run.playNext()
        }
    }

    TextToast {
        objectName: "bracketNetworkToast"
        isPresented: run.showNetworkErrorToast && !run.matchStart
        text: L10n.text("network_error")
        onDismissRequested: run.showNetworkErrorToast = false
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
