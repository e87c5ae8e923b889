import QtQuick
import Zorv.Ui

// A coin amount as a button's label, centred in the button however wide the button is.
Item {
    id: root

    property var value: 0
    property real fontSize: 20
    property real paddingTopBottom: 5
    property color color: "#ffffff"

    implicitWidth: amount.implicitWidth
    implicitHeight: amount.implicitHeight

    CoinAmountView {
        id: amount
        objectName: "coinsAmount"
        anchors.centerIn: parent
        value: root.value
        fontSize: root.fontSize
        paddingTopBottom: root.paddingTopBottom
        color: root.color
    }
}
