import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Market

// Buys a wish-list card at the price the list shows.
Column {
    id: root

    property bool isDisplayed: true
    property MyWishListItem item: null
    signal dismissRequested

    objectName: "buyDialogView"
    spacing: 10
    bottomPadding: 10

    BuyDialogState {
        id: dialog
        item: root.item
    }
    readonly property bool canBuy: root.item !== null && root.item.hasOffer && !dialog.finished

    DialogDescView {
        objectName: "message"
        anchors.horizontalCenter: parent.horizontalCenter
        isDisplayed: root.isDisplayed
        text: dialog.text
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 150
        height: 44
        ZorvActivityIndicatorView {
            anchors.centerIn: parent
            visible: dialog.inProgress
            width: 30
            height: 30
        }
        StdButtonStyle {
            objectName: "closeButton"
            // The close button keeps its own 100 in the slot the buy button fills.
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: parent.height
            visible: !dialog.inProgress && !root.canBuy
            text: L10n.text("ok")
            onClicked: root.dismissRequested()
        }
        StdButtonStyle {
            objectName: "buyButton"
            anchors.fill: parent
            visible: !dialog.inProgress && root.canBuy
            contentItem: CoinsLabel {
                value: root.item && root.item.hasOffer ? root.item.price : 0
                fontSize: 20
                paddingTopBottom: 5
            }
            onClicked: dialog.buy()
        }
    }
}
