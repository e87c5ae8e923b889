import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui
import Zorv.Proplayer

// Offers one part for sale at half its price; the server decides, and the outcome comes back as
// the menu's toast.
Column {
    id: root

    objectName: "sellDialog"
    property var part: ({})
    property SellDialogModel model: SellDialogModel {
        onFinished: (sold, text) => root.finished(sold, text)
    }
    signal finished(bool sold, string text)
    signal cancelled

    spacing: 14
    topPadding: 20
    bottomPadding: 30

    DialogHeaderView {
        width: root.width
        title: L10n.text("sell").toUpperCase()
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
        text: root.part.desc ? root.part.desc : (root.part.name ? root.part.name : "")
    }
    ShadowText {
        objectName: "sellPrice"
        anchors.horizontalCenter: parent.horizontalCenter
        font.family: "DINPro-CondensedBold"
        font.pixelSize: 22
        text: L10n.text("sell_for").replace("%lld", root.part.sellPrice !== undefined ? root.part.sellPrice : 0)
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
                objectName: "cancelSell"
                text: L10n.text("cancel").toUpperCase()
                onClicked: root.cancelled()
            }
            StdButtonStyle {
                objectName: "confirmSell"
                text: L10n.text("sell").toUpperCase()
                onClicked: root.model.sell(root.part.partTypeId, root.part.itemIndex, root.part.slot)
            }
        }
    }
}
