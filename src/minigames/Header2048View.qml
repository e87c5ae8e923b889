import QtQuick
import Zorv.Base
import Zorv.Ui

// Score and best score over the 2048 board, each a third of the screen wide.
Row {
    id: root

    required property size proxy
    property var score: 0
    property var highScore: 0

    Repeater {
        model: [
            { label: L10n.text("score").toUpperCase(), value: root.score },
            { label: L10n.text("best_score").toUpperCase(), value: root.highScore }
        ]

        Column {
            required property var modelData
            width: root.proxy.width / 3
            spacing: 5

            ShadowText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: parent.modelData.label
                font: Fonts.dinBold(Math.max(1, root.proxy.height * 0.02))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 1
                maximumLineCount: 1
            }
            ShadowText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: String(parent.modelData.value)
                font: Fonts.dinRegular(Math.max(1, root.proxy.height * 0.04))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 1
                maximumLineCount: 1
            }
        }
    }
}
