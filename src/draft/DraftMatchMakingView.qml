import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Draft

// Laid over the prize ladder while an online draft match is searched or after the search failed.
Item {
    id: root

    required property var model

    DimLayer { anchors.fill: parent; shown: root.model.connecting; cancellable: false }
    MouseArea { anchors.fill: parent; enabled: root.model.connecting }

    // Above the dim layer, whose tap area covers the whole overlay while the search runs: the box's
    // CANCEL must take the player's tap.
    ConnectingDraftView {
        objectName: "connecting"
        z: ModalStyle.modalZ
        anchors.centerIn: parent
        visible: root.model.connecting
        message: root.model.connectingMessage
        onDismissRequested: if (root.model.connecting) root.model.cancelSearch()
    }

    ModalCenterView {
        isPresented: root.model.showError === true
        onDismissRequested: root.model.showError = false
        InfoDialogView {
            width: root.width * 0.85
            isDisplayed: root.model.showError === true
            title: root.model.titleError
            desciption: root.model.error ? root.model.error : ""
            onDismissRequested: root.model.showError = false
        }
    }
    ModalCenterView {
        isPresented: root.model.shouldUpgradeApp === true && root.model.shoudUpgradeModalActive === true
        onDismissRequested: root.model.shoudUpgradeModalActive = false
        InfoDialogView {
            width: root.width * 0.85
            isDisplayed: root.model.shoudUpgradeModalActive === true
            title: L10n.text("version")
            desciption: L10n.text("please_update")
            onDismissRequested: root.model.shoudUpgradeModalActive = false
        }
    }
}
