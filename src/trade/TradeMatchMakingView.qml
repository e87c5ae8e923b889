import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Squad

// The trade screen while a trade is set up: the title bar, and over it the connecting box, the
// failure, or the request to update the game. Leaving through the box or the failure stops the
// trade and closes the screen; the update request only closes itself, and the player leaves with
// the bar's chevron.
Item {
    id: root

    required property FriendlyMatchModel model

    signal leaveRequested

    function leave() {
        root.model.cancel()
        root.leaveRequested()
    }

    MyCustomNavigationBar {
        id: bar
        objectName: "tradeSearchBar"
        width: root.width
        title: L10n.text("exchange")
        showBack: true
        showCoins: true
        onBackRequested: root.leave()
    }

    ModalView {
        isPresented: root.model.connecting && root.model.error === "" && !root.model.shouldUpgradeApp
        cancellable: false
        ConnectingTradeView {
            objectName: "connectingTrade"
            message: root.model.connectingMessage
            onDismissRequested: root.leave()
        }
    }
    ModalView {
        isPresented: root.model.error !== "" && root.model.showError
        cancellable: false
        InfoDialogView {
            objectName: "tradeErrorDialog"
            isDisplayed: root.model.showError
            title: root.model.titleError
            desciption: root.model.error
            onDismissRequested: {
                root.model.showError = false
                root.leave()
            }
        }
    }
    ModalView {
        isPresented: root.model.shouldUpgradeApp && root.model.shoudUpgradeModalActive
        cancellable: false
        InfoDialogView {
            objectName: "tradeUpdateDialog"
            isDisplayed: root.model.shoudUpgradeModalActive
            title: L10n.text("version")
            desciption: L10n.text("trade_please_update")
            onDismissRequested: root.model.shoudUpgradeModalActive = false
        }
    }
}
