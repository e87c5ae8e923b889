import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Ui

// A pack's price: the advert label for a reward-video pack, else the coin amount ("FREE" for 0).
Item {
    id: root

    property bool adPack: false
    property var value: 0
    property real fontSize: 15
    property real paddingTopBottom: 5
    property color color: "white"

    implicitWidth: adPack ? adRow.implicitWidth : coins.implicitWidth
    implicitHeight: adPack ? adRow.implicitHeight : coins.implicitHeight

    Row {
        id: adRow
        visible: root.adPack
        anchors.centerIn: parent
        spacing: 5

        ShadowText {
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.text("ADS")
            font: Fonts.dinRegular(root.fontSize)
            color: root.color
        }
        AdMark {
            anchors.verticalCenter: parent.verticalCenter
            height: root.fontSize + 2
        }
    }

    CoinAmountView {
        id: coins
        visible: !root.adPack
        anchors.centerIn: parent
        value: root.value
        fontSize: root.fontSize
        paddingTopBottom: root.paddingTopBottom
        color: root.color
    }
}
