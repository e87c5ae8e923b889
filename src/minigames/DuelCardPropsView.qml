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

        // Label and value stand on baselines of their own, a little over a quarter and two thirds down the
        // row: the row sits between the name above and the flag and logos below with little to
        // spare, and letters placed by their line boxes ran into both.
        Item {
            required property int index
            readonly property bool asked: root.questionType === root.kinds[index]
            width: root.width / 6
            height: root.height

            Text {
                objectName: "duelStatLabel"
                width: parent.width
                y: root.height * 0.28 - baselineOffset
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.face.statLabels ? root.face.statLabels[parent.index] : ""
                font: Fonts.dinRegular(Math.max(1, root.height * 0.31))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 1
                color: parent.asked ? root.highlightColor : root.propertiesColor
            }
            Text {
                objectName: "duelStatValue"
                width: parent.width
                y: root.height * 0.66 - baselineOffset
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.face.stats ? String(root.face.stats[parent.index]) : ""
                font: Fonts.cardFontBold(Math.max(1, root.height * 0.4))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 1
                opacity: root.hidden ? 0 : 1
                color: DuelColors.valueColor(parent.asked, root.correctAnswer, root.propertiesColor)
            }
        }
    }
}
