pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Ui

// One match of the bracket: each side's club badge (a flag offline) over its three-letter code
// once the side is known, and the score once played, the winner's number white and the loser's
// black. The box keeps its height while the score is hidden; a green outline marks the local
// player's match.
Rectangle {
    id: root

    property var match: ({})
    readonly property bool scoreShown: !!root.match.scoreVisible

    height: width * 0.14 / 0.18
    radius: 5
    color: "gray"
    border.width: 2
    border.color: root.match.mine ? "#08f35c" : "transparent"
    clip: true

    // Inside the border and the rounded corners, so the badges are never cut at the top.
    Column {
        anchors.fill: parent
        anchors.topMargin: root.border.width + root.height * 0.06
        anchors.leftMargin: root.width * 0.05
        anchors.rightMargin: root.width * 0.05
        spacing: root.height * 0.02

        Row {
            id: sides
            width: parent.width
            height: root.height * 0.6
            spacing: root.width * 0.02
            Repeater {
                model: [1, 2]
                Column {
                    id: side
                    required property int modelData
                    readonly property bool shown: !!root.match["visible" + modelData]
                    width: root.width * 0.44
                    height: sides.height
                    opacity: side.shown ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 250 } }
                    Image {
                        objectName: "badge" + side.modelData
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width
                        height: parent.height - code.height
                        fillMode: Image.PreserveAspectFit
                        source: side.shown && root.match["flag" + side.modelData]
                                ? "image://art/" + root.match["flag" + side.modelData] : ""
                        sourceSize.width: Math.round(width)
                        sourceSize.height: Math.round(height)
                    }
                    Text {
                        id: code
                        objectName: "code" + side.modelData
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.match["code" + side.modelData] || ""
                        textFormat: Text.PlainText
                        color: "#ffffff"
                        font: Fonts.dinRegular(Math.max(1, root.height * 0.14))
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.max(1, root.height * 0.014)
                    }
                }
            }
        }
        Row {
            objectName: "scoreRow"
            anchors.horizontalCenter: parent.horizontalCenter
            height: root.height * 0.2
            spacing: 3
            opacity: root.scoreShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 250 } }
            Text {
                objectName: "goals1"
                text: root.scoreShown ? String(root.match.goals1) : "Space"
                color: root.match.win1 ? "#ffffff" : "black"
                font: Fonts.dinRegular(Math.max(1, root.height * 0.14))
            }
            Text {
                text: "-"
                font: Fonts.dinRegular(Math.max(1, root.height * 0.14))
            }
            Text {
                objectName: "goals2"
                text: root.scoreShown ? String(root.match.goals2) : ""
                color: root.match.win1 ? "black" : "#ffffff"
                font: Fonts.dinRegular(Math.max(1, root.height * 0.14))
            }
        }
    }
}
