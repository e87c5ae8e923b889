import QtQuick
import Zorv.Base
import Zorv.Ui

// The record, the points and the time to the day's end, side by side.
Row {
    id: root

    property string total: ""
    property int points: 0
    property string timeLeft: ""
    property real unit: 600

    spacing: 5

    Repeater {
        model: [{"key": "total", "value": root.total}, {"key": "match_points", "value": String(root.points)},
                {"key": "time_left", "value": root.timeLeft}]
        delegate: Column {
            id: block
            required property var modelData
            width: (root.width - 10) / 3
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.upper(block.modelData.key)
                color: "black"
                font: Fonts.dinRegular(Math.max(8, root.unit * 0.02))
            }
            Text {
                objectName: "summary_" + block.modelData.key
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: block.modelData.value
                color: "black"
                font: Fonts.dinRegular(Math.max(10, root.unit * 0.03))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 6
            }
        }
    }
}
