import QtQuick
import Zorv.Ui
import Zorv.Minigames

// The six attribute columns of a duel card: label over value. The asked column's label is
// highlighted; after the answer its value is green on the right card and red on the others.
Row {
    id: root

    property var face: ({})
    property string questionType: ""
    property bool correctAnswer: false
    property bool hidden: false
    property color highlightColor: "#ffffff"
    readonly property var kinds: ["PAC", "SHO", "PAS", "DRI", "DEF", "PHY"]
    readonly property color propertiesColor: Colors.fromHex(face.propertiesColor || "#ffffff")

    Repeater {
        model: 6

        Column {
            required property int index
            readonly property bool asked: root.questionType === root.kinds[index]
            width: root.width / 6
            spacing: root.height * 0.01

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.face.statLabels ? root.face.statLabels[parent.index] : ""
                font: Fonts.dinRegular(Math.max(1, root.height * 0.31))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 1
                // Lines as tall as their letters: the default leading pushed the values onto the
                // logos under the row.
                lineHeight: 0.8
                color: parent.asked ? root.highlightColor : root.propertiesColor
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.face.stats ? String(root.face.stats[parent.index]) : ""
                font: Fonts.cardFontBold(Math.max(1, root.height * 0.4))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 1
                // Lines as tall as their letters: the default leading pushed the values onto the
                // logos under the row.
                lineHeight: 0.8
                opacity: root.hidden ? 0 : 1
                color: DuelColors.valueColor(parent.asked, root.correctAnswer, root.propertiesColor)
            }
        }
    }
}
