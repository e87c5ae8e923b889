// Not `pragma ComponentBehavior: Bound`: Qt 6.4's Loader makes its item in a context of its own,
// which a bound component refuses, and the replay below is loaded. Nothing here is a delegate.
import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Weekendleague
import Zorv.Squad
import Zorv.Matchview
import Zorv.Platform

// The league's pitch: arrange the 23, check the entry rules, search for an opponent and replay
// the match the server played.
Item {
    id: root

    property StackView navigation: null
    property bool showRequirements: false
    property string toast: ""
    signal backRequested
    signal closeRequested

    ChampionsField {
        id: field
        onKeepAwake: (on) => IdleTimer.disabled = on
    }

    Component.onDestruction: {
        field.cancelSearch()
        IdleTimer.disabled = false
    }

    FieldWithSelectorView {
        id: pitch
        objectName: "leagueField"
        anchors.fill: parent
        // Hidden only while the replay is on screen: a match that could not be shown leaves the
        // pitch, never an empty page.
        visible: replay.item === null
        squad: field.squad
        withProCard: true
        title: L10n.text("squad")
        useSwap: true
        useTrash: field.canRemoveCards
        emptyCardIcon: "empty_card"
        filters: CardFilterStates.forScreen("futchamp")
        onBackRequested: root.backRequested()
    }

    StdButtonStyle {
        objectName: "playButton"
        // The open card list covers the pitch, and PLAY with it.
        visible: replay.item === null && !pitch.showCards
        anchors.top: parent.top
        anchors.topMargin: 35
        anchors.right: parent.right
        anchors.rightMargin: 5
        text: L10n.upper("play")
        onClicked: root.showRequirements = true
    }

    ModalBottomView {
        objectName: "requirementsPopup"
        isPresented: root.showRequirements
        onDismissRequested: root.showRequirements = false
        FutChallengeView {
            width: root.width * 0.9
            items: field.requirements
            okText: field.allFulfilled ? L10n.upper("play") : "OK"
            onActionDismiss: root.showRequirements = false
            onActionOk: {
                root.showRequirements = false
                if (!field.allFulfilled) return
                root.toast = field.startSearch()
            }
        }
    }
    ModalBottomView {
        objectName: "connectingPopup"
        isPresented: field.connecting
        cancellable: false
        ConnectingView {
            width: root.width * 0.8
            message: field.message
            onActionDismiss: field.cancelSearch()
        }
    }
    ModalBottomView {
        objectName: "errorDialog"
        isPresented: field.error.length > 0 || field.shouldUpgradeApp || field.shouldFinishChampions
        onDismissRequested: field.clearOutcome()
        InfoDialogView {
            isDisplayed: true
            title: L10n.text(field.shouldUpgradeApp ? "version" : field.shouldFinishChampions ? "dialog_info" : "error")
            desciption: field.shouldUpgradeApp ? L10n.text("fut_champions_please_update")
                      : field.shouldFinishChampions ? L10n.text("fut_champions_ended") : field.error
            onDismissRequested: field.clearOutcome()
        }
    }
    TextToast {
        isPresented: root.toast.length > 0
        text: root.toast.length > 0 ? L10n.text(root.toast) : ""
        onDismissRequested: root.toast = ""
    }

    Loader {
        id: replay
        objectName: "replay"
        anchors.fill: parent
        active: field.match !== null
        sourceComponent: ShowMatchView {
            setup: field.match
            showAdOnDisappear: field.showAdOnDisappear
            onCloseRequested: field.closeMatch()
        }
    }
}
