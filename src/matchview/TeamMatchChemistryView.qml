import QtQuick
import Zorv.Ui

// A team's chemistry (capped at 33) with a bar under it.
Item {
    id: root

    property int value: 0
    property color textColor: "white"

    Text {
        id: number
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.height * 0.6
        text: Math.min(root.value, 33)
        textFormat: Text.PlainText
        color: root.textColor
        font: Fonts.dinRegular(Math.max(1, root.height * 0.5))
        verticalAlignment: Text.AlignVCenter
    }
    ProgressBar {
        anchors.top: number.bottom
        anchors.topMargin: root.height * 0.1
        width: root.width
        height: Math.max(2, root.height * 0.1)
        value: Math.min(root.value, 33)
        maxValue: 33
        backgroundEnabled: true
        backgroundColor: Colors.fromHex("#878f9b")
        foregroundColor: Colors.fromHex("#108ffa")
        durationAnim: 1.5
    }
}
