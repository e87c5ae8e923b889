import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Squad
import Zorv.Sbc
import Zorv.Tournaments

// Entering one online tournament: the squad on its pitch, PLAY opening the requirements against
// that squad, and the connecting window until the server names the room.
Item {
    id: root

    property StackView navigation: null
    property var tournament: ({})
    property Component bracketScreen: null
    property bool showRequirements: false
    signal closeRequested

    objectName: "tournamentEntryView"

    TournamentEntryObservableObject {
        id: entry
        onPlaced: placedTournament => {
            const nav = root.navigation
            if (!nav || !root.bracketScreen) return
            if (nav.currentItem === root) nav.pop()
            Navigator.push(nav, root.bracketScreen, {"tournament": placedTournament})
        }
    }
    Component.onCompleted: entry.setTournament(root.tournament)
    StackView.onDeactivated: entry.cancel()

    function openRequirements() {
        if (entry.connecting) return
        root.showRequirements = true
    }
    function confirmRequirements() {
        root.showRequirements = false
        if (entry.requirementsMet) entry.start()
    }

    FieldWithSelectorView {
        id: pitch
        objectName: "entryPitch"
        anchors.fill: parent
        squad: entry.squad
        withProCard: true
        title: root.tournament.name || L10n.text("tournaments")
        useTrash: !entry.connecting
        useSwap: !entry.connecting
        emptyCardIcon: "empty_card"
        backgroundImage: "boiskozcieniem"
        // Owned cards off the market that pass the tournament's filters, which the list shows.
        filters: entry.filters
        cardFilter: entry.cardFilter
        onBackRequested: root.closeRequested()
    }

    StdButtonTightStyle {
        objectName: "playButton"
        anchors.top: parent.top
        anchors.topMargin: 35
        anchors.right: parent.right
        anchors.rightMargin: 5
        // The open card list covers the pitch, and PLAY with it.
        visible: !pitch.showCards
        text: L10n.text("play").toUpperCase()
        onClicked: root.openRequirements()
    }

    Text {
        objectName: "entryError"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.9
        horizontalAlignment: Text.AlignHCenter
        visible: entry.error.length > 0
        text: entry.error
        color: "#ff8080"
        font: Fonts.dinRegular(16)
        wrapMode: Text.WordWrap
    }

    ModalBottomView {
        objectName: "requirementsSheet"
        isPresented: root.showRequirements
        cancellable: true
        onDismissRequested: root.showRequirements = false

        Column {
            objectName: "requirementsDialog"
            width: root.width * 0.9
            x: (root.width - width) / 2
            topPadding: 10
            bottomPadding: 10
            spacing: 20

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 100
                width: 100
                fillMode: Image.PreserveAspectFit
                source: root.tournament.cardImg ? "image://art/" + root.tournament.cardImg : ""
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
            }
            RequirementListView {
                anchors.horizontalCenter: parent.horizontalCenter
                items: entry.requirements
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                StdButtonStyle {
                    objectName: "requirementsCancel"
                    width: 100
                    text: L10n.text("cancel").toUpperCase()
                    onClicked: root.showRequirements = false
                }
                StdButtonStyle {
                    objectName: "startButton"
                    width: 100
                    // "OK" only closes the dialog while a requirement fails.
                    text: entry.requirementsMet ? L10n.text("play").toUpperCase() : "OK"
                    onClicked: root.confirmRequirements()
                }
            }
        }
    }

    ModalCenterView {
        isPresented: entry.connecting
        cancellable: false

        Column {
            objectName: "connectingWindow"
            width: 300
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 10
            bottomPadding: 10
            spacing: 20
            visible: entry.connecting
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 60
                height: 60
                fillMode: Image.PreserveAspectFit
                source: root.tournament.cardImg ? "image://art/" + root.tournament.cardImg : ""
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
            }
            ZorvActivityIndicatorView {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 50
                height: 50
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.text("connecting_to_server")
                color: "#ffffff"
                font: Fonts.dinRegular(15)
            }
            StdButtonStyle {
                objectName: "cancelButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                text: L10n.text("cancel").toUpperCase()
                onClicked: entry.cancel()
            }
        }
    }
}
