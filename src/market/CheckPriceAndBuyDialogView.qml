import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Market

// Refuses what cannot be bought; otherwise looks the best price up once and offers to buy.
Column {
    id: root

    property bool isDisplayed: true
    property int cardId: 0
    property int minPrice: 0
    property bool forCard: true
    signal dismissRequested
    signal done

    objectName: "checkPriceAndBuyDialogView"
    spacing: 10
    bottomPadding: 10

    CheckPriceAndBuyDialogState {
        id: dialog
        cardId: root.cardId
        minPrice: root.minPrice
        forCard: root.forCard
        onBought: root.done()
    }
    readonly property bool refused: dialog.refusal !== ""
    Component.onCompleted: if (!root.refused) dialog.appear()

    DialogDescView {
        objectName: "message"
        anchors.horizontalCenter: parent.horizontalCenter
        isDisplayed: root.isDisplayed
        text: root.refused ? dialog.refusal : dialog.text
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 44
        ZorvActivityIndicatorView {
            anchors.centerIn: parent
            visible: !root.refused && dialog.inProgress
            width: 35
            height: 35
        }
        StdButtonStyle {
            objectName: "closeButton"
            // The close button keeps its own 100 in the slot the buy button fills.
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: parent.height
            visible: root.refused || (!dialog.inProgress && dialog.finished)
            text: L10n.text("ok").toUpperCase()
            onClicked: root.dismissRequested()
        }
        StdButtonStyle {
            objectName: "buyButton"
            anchors.fill: parent
            visible: !root.refused && !dialog.inProgress && !dialog.finished
            contentItem: CoinsLabel {
                value: dialog.price
                fontSize: 20
                paddingTopBottom: 5
            }
            onClicked: dialog.buy()
        }
    }
}
