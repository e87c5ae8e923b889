import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Matchview
import Zorv.Menus
import Zorv.Tournaments

// The offline tournament: the bracket of 16 drawn round by round, the player's next match and,
// at the end, the placement. It is practice and pays nothing.
StdNavigationBar {
    id: root

    property StackView navigation: null
    signal closeRequested

    title: L10n.text("tour_offline_title")

    OfflineTournament {
        id: run
    }
    // The practice bracket stands on the same seasons stadium as the online one.
    MenuPicture {
        anchors.fill: parent
        name: "background_seasons"
        stretch: true
    }

    Text {
        id: status
        objectName: "statusText"
        y: 8
        anchors.horizontalCenter: parent.horizontalCenter
        text: L10n.text(run.statusKey)
        color: "white"
        font: Fonts.dinBold(22)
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

        Repeater {
            model: run.matches
            delegate: MatchBox {
                required property var modelData
                match: modelData
                width: drawing.width * 0.23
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
        Text {
            objectName: "practiceNote"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: run.finished
            text: L10n.text("tour_offline_practice")
            color: "#ffd86b"
            font: Fonts.dinRegular(17)
            wrapMode: Text.WordWrap
        }
        StdButtonTightStyle {
            objectName: "playButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: (run.finished ? L10n.text("tour_play_again")
                                : L10n.text("tour_play_vs") + " " + run.opponentName).toUpperCase()
            onClicked: run.finished ? run.start() : run.playNext()
        }
    }

    // The replay of the player's match, a screen of its own over the bracket.
    Loader {
        objectName: "matchScreen"
        anchors.fill: parent
        active: run.matchStart && !!run.matchSetup
        sourceComponent: ScreenCover {
            ShowMatchView {
                objectName: "offlineMatchView"
                anchors.fill: parent
                setup: run.matchSetup
                // Practice: no advert when the replay is left, won or lost.
                showAdOnDisappear: false
                onCloseRequested: run.matchStart = false
            }
        }
    }
}
