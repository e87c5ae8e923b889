import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Draft

// The prize screen after a paid draft: each prize's picture and name, and a close button.
Rectangle {
    id: root

    // One prize {kind, packCode | cardId} or a list of them.
    property var rewardItem: null
    property var rewardItems: rewardItem ? [rewardItem] : []

    signal closeRequested

    color: "#e60b171c"

    MouseArea { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: 16

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.text("rewards").toUpperCase()
            textFormat: Text.PlainText
            font: Fonts.dinBold(28)
            color: "#ffffff"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Repeater {
                model: root.rewardItems
                DraftPrizeItemView {
                    required property var modelData
                    width: Math.min(110, (root.width - 40) / Math.max(1, root.rewardItems.length))
                    height: width * 1.5
                    prize: modelData
                }
            }
        }
        StdButtonTightStyle {
            objectName: "closeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.text("close").toUpperCase()
            onClicked: root.closeRequested()
        }
    }
}
