import QtQuick
import Zorv.Base
import Zorv.Ui

// The total score of the draft summary: shows 0 for a second, then counts up to the score.
Item {
    id: root

    property int value: 0
    property real valueProgress: 0
    property color textColor: "black"

    Column {
        anchors.centerIn: parent
        spacing: 5
        Text {
            objectName: "scoreNumber"
            anchors.horizontalCenter: parent.horizontalCenter
            text: String(Math.round(root.valueProgress))
            textFormat: Text.PlainText
            font: Fonts.dinBold(Math.max(1, root.height * 0.4))
            color: root.textColor
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.text("score")
            textFormat: Text.PlainText
            font: Fonts.dinRegular(Math.max(1, root.height * 0.15))
            color: "black"
        }
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: 1000 }
        NumberAnimation { target: root; property: "valueProgress"; to: root.value; duration: 1500; easing.type: Easing.Linear }
    }
}
