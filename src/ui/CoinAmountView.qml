import QtQuick
import Zorv.Base
import Zorv.Ui

// A coin amount: the number and the coin, or the "FREE" text for 0.
Row {
    id: root

    property var value: 0
    property real fontSize: 20
    property real paddingTopBottom: 5
    property color color: "white"

    spacing: 5
    topPadding: paddingTopBottom
    bottomPadding: paddingTopBottom

    ShadowText {
        id: amount
        anchors.verticalCenter: parent.verticalCenter
        text: Number(root.value) === 0 ? L10n.text("FREE") : String(root.value)
        font: Fonts.dinRegular(root.fontSize)
        color: root.color
    }

    CoinIcon {
        anchors.verticalCenter: parent.verticalCenter
        visible: Number(root.value) !== 0
        width: height
        height: Math.max(12, amount.implicitHeight - root.paddingTopBottom)
    }
}
