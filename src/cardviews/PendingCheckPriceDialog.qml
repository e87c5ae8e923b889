import QtQuick
import Zorv.Base
import Zorv.Ui

// Stand-in for the market's price check until the market screens replace it: the card's minimum
// price and a close button.
Rectangle {
    id: root

    property bool isDisplayed: false
    property int cardId: 0
    property int minPrice: 0
    property bool forCard: true
    signal dismissRequested

    implicitHeight: 180
    color: "#1f2a38"
    radius: 12

    Column {
        anchors.centerIn: parent
        spacing: 12
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.text("check_price")
            color: "white"
            font: Fonts.dinBold(22)
        }
        CoinAmountView {
            anchors.horizontalCenter: parent.horizontalCenter
            value: root.minPrice
        }
        PillButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.text("close")
            onClicked: root.dismissRequested()
        }
    }
}
