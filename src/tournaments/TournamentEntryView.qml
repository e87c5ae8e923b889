import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Tournaments

// Entering one online tournament with the saved squad: each requirement with whether the squad
// meets it, the start, and the connecting window until the server names the room.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property var tournament: ({})
    property Component bracketScreen: null
    signal closeRequested

    title: root.tournament.name || L10n.text("tournaments")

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

    Column {
        objectName: "requirementsDialog"
        y: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.9
        spacing: 10

        Text {
            width: parent.width
            text: L10n.text("tour_requirements")
            color: "white"
            font: Fonts.dinBold(20)
        }
        Repeater {
            model: entry.requirements
            Text {
                required property var modelData
                width: parent.width
                text: (modelData.met ? "\u2713 " : "\u2717 ") + modelData.text
                color: modelData.met ? "#9be39b" : "#ff9a9a"
                font: Fonts.dinRegular(16)
                wrapMode: Text.WordWrap
            }
        }
        Text {
            objectName: "entryError"
            width: parent.width
            visible: entry.error.length > 0
            text: entry.error
            color: "#ff8080"
            font: Fonts.dinRegular(16)
            wrapMode: Text.WordWrap
        }
        Button {
            objectName: "startButton"
            anchors.horizontalCenter: parent.horizontalCenter
            enabled: entry.requirementsMet && !entry.connecting
            text: L10n.text("tour_enter")
            onClicked: entry.start()
        }
    }

    Rectangle {
        objectName: "connectingWindow"
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: 160
        radius: 12
        color: "#101a3a"
        border.color: "#3a4a8a"
        visible: entry.connecting
        Column {
            anchors.centerIn: parent
            spacing: 12
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: entry.connecting
            }
            Button {
                objectName: "cancelButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.text("cancel")
                onClicked: entry.cancel()
            }
        }
    }
}
