import QtQuick
import Zorv.Base
import Zorv.Ui

// Asks before the shown season becomes the active one; only the active season's objectives count.
ModalBottomView {
    objectName: "activationSheet"
    id: root

    property bool showDialog: false
    required property var seasonXPObservableData
    // The owner keeps the flag; the dialog only asks to close.
    signal closeRequested

    isPresented: showDialog
    onDismissRequested: root.closeRequested()

    DecisionDialogView {
        isDisplayed: root.showDialog
        title: L10n.text("change_active_season_title", "LocalizableSeasons")
        desciption: L10n.text("change_season_question", "LocalizableSeasons")
        decisionText1: L10n.upper("cancel")
        decisionText2: L10n.text("change_season", "LocalizableSeasons")
        onAction1: root.closeRequested()
        onAction2: {
            root.seasonXPObservableData.activateSeason()
            root.closeRequested()
        }
    }
}
