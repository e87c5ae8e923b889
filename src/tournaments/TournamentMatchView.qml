import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Matchview
import Zorv.Tournaments

// The replay of the local player's match of the current round on the shared match screen, with
// the network toast of an offline finish and the cup dialog of a won final.
Item {
    id: root

    required property TournamentObservableObject model
    signal closeRequested

    objectName: "tournamentMatchView"

    ShowMatchView {
        anchors.fill: parent
        setup: root.model.matchSetup
        showAdOnDisappear: root.model.showAdOnDisappear
        onCloseRequested: root.closeRequested()
    }

    TextToast {
        objectName: "networkErrorToast"
        isPresented: root.model.showNetworkErrorToast
        text: L10n.text("network_error")
        onDismissRequested: root.model.showNetworkErrorToast = false
    }

    TournamentCupDialog {
        model: root.model
    }
}
