import QtQuick
import Zorv.Ui

// The label under a prize ball and, once played, that match's result: green when won (on equal
// goals, by the shoot-out), red when lost.
Item {
    id: root

    property string text: ""
    property real starWidth: 20
    property var score: null // {goals1, goals2, penalty1, penalty2}

    readonly property bool hasScore: score !== null && score !== undefined
    readonly property bool won: hasScore && (score.goals1 > score.goals2
                                            || (score.goals1 === score.goals2 && (score.penalty1 || 0) > (score.penalty2 || 0)))
    height: 5 * starWidth

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0.2 * root.starWidth
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.text
            textFormat: Text.PlainText
            font: Fonts.dinRegular(Math.max(1, 0.75 * root.starWidth))
            color: "#ffffff"
        }
        Rectangle {
            visible: root.hasScore
            anchors.horizontalCenter: parent.horizontalCenter
            width: result.implicitWidth + 0.3 * root.starWidth
            height: result.implicitHeight + 0.3 * root.starWidth
            radius: height / 4
            color: root.won ? "#2fbf58" : "#d8413a"
            Text {
                id: result
                objectName: "result"
                anchors.centerIn: parent
                text: root.hasScore ? root.score.goals1 + ":" + root.score.goals2 : ""
                textFormat: Text.PlainText
                font: Fonts.dinRegular(Math.max(1, 0.8 * root.starWidth))
                color: "#ffffff"
            }
        }
    }
}
