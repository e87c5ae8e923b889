import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui
import Zorv.Proplayer

// Offers one shop part at its price; the server decides, the outcome comes back as a toast.
Column {
    id: root

    objectName: "buyDialog"
    property ProPlayerShopObservableObject shop: null
    property int slot: -1
    property var part: root.shop && root.slot >= 0 ? root.shop.shopParts[root.slot] : ({})
    property BuyDialogModel model: BuyDialogModel {
        onFinished: (bought, text) => root.finished(bought, text)
    }
    signal finished(bool bought, string text)
    signal cancelled

    spacing: 14
    topPadding: 20
    bottomPadding: 30

    DialogHeaderView {
        width: root.width
        title: L10n.text("buy").toUpperCase()
    }
    ProPlayerItemView {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 110
        height: 110
        part: root.part
    }
    ShadowText {
        width: root.width - 40
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: "DINPro-CondensedBold"
        font.pixelSize: 18
        text: root.part && root.part.desc ? root.part.desc : (root.part && root.part.name ? root.part.name : "")
    }
    ShadowText {
        objectName: "buyPrice"
        anchors.horizontalCenter: parent.horizontalCenter
        font.family: "DINPro-CondensedBold"
        font.pixelSize: 22
        text: root.part && root.part.price !== undefined ? root.part.price + " P" : ""
    }
    Item {
        width: root.width
        height: 40
        ZorvActivityIndicatorView {
            anchors.centerIn: parent
            width: 36
            height: 36
            visible: root.model.inProgress
        }
        RowLayout {
            visible: !root.model.inProgress
            anchors.centerIn: parent
            width: Math.min(root.width - 40, 320)
            spacing: 16
            StdButtonStyle {
                objectName: "cancelBuy"
                text: L10n.text("cancel").toUpperCase()
                onClicked: root.cancelled()
            }
            StdButtonStyle {
                objectName: "confirmBuy"
                text: L10n.text("buy").toUpperCase()
                onClicked: root.model.buy(root.shop, root.slot)
            }
        }
    }
}
