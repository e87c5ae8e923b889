import QtQuick
import Zorv.Ui

// The player's coin balance as the top bars show it: the whole number and the coin.
Row {
    id: root

    property var coins: 0
    // Dark over a light picture, as the bar's title is.
    property color color: AppColors.whiteTextColor

    spacing: 0

    ShadowText {
        objectName: "coinBalanceText"
        anchors.verticalCenter: parent.verticalCenter
        color: root.color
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
