import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Squad

// The waiting screen of a friendly search: connecting, an error, or the update request.
Item {
    id: root

    required property FriendlyMatchModel model

    signal leaveRequested

    function cancel() {
        root.model.cancel();
        root.leaveRequested();
    }

    ConnectingFriendlyView {
        anchors.centerIn: parent
        visible: root.model.connecting && root.model.error === "" && !root.model.shouldUpgradeApp
        message: root.model.connectingMessage
        onDismissRequested: root.cancel()
    }
    ModalView {
        isPresented: root.model.error !== "" && root.model.showError
        cancellable: false
        InfoDialogView {
            isDisplayed: root.model.showError
            title: root.model.titleError
            desciption: root.model.error
            action: root.cancel
        }
    }
    ModalView {
        isPresented: root.model.shouldUpgradeApp && root.model.shoudUpgradeModalActive
        cancellable: false
        InfoDialogView {
            isDisplayed: root.model.shoudUpgradeModalActive
            title: L10n.text("version")
            desciption: L10n.text("please_update")
            action: root.leaveRequested
        }
    }
}
