import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Worldcup
import Zorv.Tournaments

// The cup of a won final on the cups' own winner card: "winner", the tournament's picture and its
// name, then "ok".
ModalBottomView {
    id: root

    required property TournamentObservableObject model

    objectName: "cupDialog"
    isPresented: root.model.showCup
    cancellable: true
    onDismissRequested: root.model.showCup = false

    Item {
        width: root.width
        height: card.height + 40
        WinnerCupDialog {
            id: card
            objectName: "cupCard"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: parent.width * 0.86
            cupImage: root.model.cupImage
            title: L10n.text("winner")
            // As stored: the tournament's name is no key of the texts.
            description: root.model.tournamentName
            onClosed: root.model.showCup = false
        }
    }
}
