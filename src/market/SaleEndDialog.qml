import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Market

// The common body of the collect and remove dialogs: the message and one button row.
Column {
    id: root

    property bool isDisplayed: true
    property int inventoryId: 0
    property int badgeId: 0
    property string guid: ""
    property int coins: 0
    property bool collecting: false
    signal dismissRequested
    signal done
    signal saleMarkChanged(bool value)

    spacing: 20
    bottomPadding: 10

    SaleEndDialogState {
        id: dialog
        inventoryId: root.inventoryId
        badgeId: root.badgeId
        guid: root.guid
        coins: root.coins
        collecting: root.collecting
        onFinalized: root.done()
        onRemoved: root.done()
        onSaleMarkChanged: value => root.saleMarkChanged(value)
    }

    DialogDescView {
        objectName: "message"
        anchors.horizontalCenter: parent.horizontalCenter
        isDisplayed: root.isDisplayed
        text: dialog.text
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.collecting ? 150 : 100
        height: 44
        ZorvActivityIndicatorView {
            anchors.centerIn: parent
            visible: dialog.inProgress
            width: root.collecting ? 30 : 35
            height: width
        }
        StdButtonStyle {
            objectName: "closeButton"
            anchors.fill: parent
            visible: !dialog.inProgress && dialog.finished
            text: L10n.text("ok")
            onClicked: root.dismissRequested()
        }
        StdButtonStyle {
            objectName: "collectButton"
            anchors.fill: parent
            visible: root.collecting && !dialog.inProgress && !dialog.finished
            contentItem: CoinsLabel {
                value: root.coins
                fontSize: 20
                paddingTopBottom: 5
                color: "#ffffff"
            }
            onClicked: dialog.collect()
        }
        StdButtonStyle {
            objectName: "removeButton"
            anchors.fill: parent
            visible: !root.collecting && !dialog.inProgress && !dialog.finished
            text: L10n.text("ok")
            onClicked: dialog.remove()
        }
    }
}
