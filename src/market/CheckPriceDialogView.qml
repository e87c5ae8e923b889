import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Market

// The best price of a card or club badge on the market, never shown below its floor.
Column {
    id: root

    property bool isDisplayed: true
    property int cardId: 0
    property int minPrice: 0
    property bool forCard: true
    signal dismissRequested

    objectName: "checkPriceDialogView"
    spacing: 10
    bottomPadding: 10

    CheckPriceDialogState {
        id: dialog
        cardId: root.cardId
        minPrice: root.minPrice
        forCard: root.forCard
    }
    Component.onCompleted: dialog.lookUp()

    DialogDescView {
        objectName: "message"
        anchors.horizontalCenter: parent.horizontalCenter
        isDisplayed: root.isDisplayed
        text: dialog.text
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 40
        ZorvActivityIndicatorView {
            anchors.centerIn: parent
            visible: dialog.inProgress
            width: 30
            height: 30
        }
        StdButtonStyle {
            objectName: "closeButton"
            anchors.fill: parent
            visible: !dialog.inProgress
            text: L10n.text("OK")
            onClicked: root.dismissRequested()
        }
    }
}
