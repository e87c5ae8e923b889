import QtQuick
import Zorv.Ui

// The player's coin balance as the top bars show it: the whole number and the coin.
Row {
    id: root

    property var coins: 0

    spacing: 0

    ShadowText {
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 5
        rightPadding: 5
        text: String(Math.trunc(Number(root.coins)))
        font: Fonts.dinBold(18)
    }

    CoinIcon {
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
    }
}
