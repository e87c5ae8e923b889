import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Market

// Offers an owned card (inventoryId) on the market at a price dialled on the wheels.
Column {
    id: root
    readonly property alias saleDialog: dialog

    property bool isDisplayed: true
    property int inventoryId: 0
    property int badgeId: 0
    signal dismissRequested
    signal saleMarkChanged(bool value)

    objectName: "putOnSaleDialogView"
    spacing: 10
    bottomPadding: 10
    // A card that takes an evolution with it once sold is asked about before it is listed.
    readonly property bool asking: dialog.leavingNote !== ""

    PutOnSaleDialogState {
        id: dialog
        inventoryId: root.inventoryId
        badgeId: root.badgeId
        onSaleMarkChanged: value => root.saleMarkChanged(value)
    }

    Text {
        objectName: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !dialog.finished && !root.asking
        text: L10n.format("choose_price", [dialog.minPrice, dialog.maxPrice])
        color: "#ffffff"
        font: Fonts.dinRegular(20)
    }
    PriceWheelsView {
        objectName: "wheels"
        anchors.horizontalCenter: parent.horizontalCenter
        dialog: root.saleDialog
        visible: !dialog.finished && !root.asking
        interactive: !dialog.finished
    }
    Text {
        objectName: "message"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width - 20, 340)
        visible: dialog.text !== "" && !root.asking
        text: dialog.text
        color: dialog.wasError ? AppColors.dialogWhite : "#ffffff"
        font: Fonts.dinRegular(20)
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: 2
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        elide: Text.ElideNone
    }
    DecisionDialogView {
        objectName: "leavingCheck"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width - 20, 340)
        visible: root.asking
        isDisplayed: root.asking
        desciption: L10n.format("put_on_market_question", [dialog.price]) + "\n\n" + dialog.leavingNote
        decisionText1: L10n.text("cancel").toUpperCase()
        decisionText2: L10n.text("put_on_market").toUpperCase()
        onAction1: dialog.cancelLeaving()
        onAction2: dialog.confirmLeaving()
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !root.asking
        width: 100
        height: 44
        ZorvActivityIndicatorView {
            anchors.centerIn: parent
            visible: dialog.inProgress
            width: 35
            height: 35
        }
        StdButtonStyle {
            objectName: "closeButton"
            anchors.fill: parent
            visible: !dialog.inProgress && dialog.finished
            text: L10n.text("ok").toUpperCase()
            onClicked: root.dismissRequested()
        }
        StdButtonStyle {
            objectName: "putButton"
            anchors.fill: parent
            visible: !dialog.inProgress && !dialog.finished
            minimumScale: 0.5
            text: L10n.text("put_on_market").toUpperCase()
            onClicked: dialog.putOnMarket()
        }
    }
}
