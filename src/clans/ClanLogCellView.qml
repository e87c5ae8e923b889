import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// A member's chat message: the author's overall badge and name over a bubble with the text, the
// author's role and the time, and under it the message's most given reactions. Names and texts
// come from other players, so every text here is plain.
Column {
    id: root

    // A line as the chat model gives it (ChatViewModel.lineData).
    property var line: ({})
    property real cellWidth: 200
    signal reactionsClicked

    readonly property bool deleted: root.line.deleted === true
    readonly property var chips: root.line.chips || []
    readonly property int more: root.line.moreReactions || 0

    width: root.cellWidth
    spacing: 3

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5
        height: 25
        Rectangle {
            objectName: "authorOverall"
            width: 20
            height: 25
            radius: 3
            color: "#7a5cc9"
            border.color: "#e7d27c"
            border.width: 1
            ShadowText {
                anchors.centerIn: parent
                text: String(root.line.ovr !== undefined ? root.line.ovr : 45)
                font: Fonts.dinRegular(12)
                color: "#e7d27c"
            }
        }
        ShadowText {
            objectName: "authorName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.cellWidth - 30)
            text: root.line.lgn1 || ""
            font: Fonts.dinRegular(15)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            elide: Text.ElideRight
        }
    }

    Item {
        width: root.cellWidth
        height: bubble.height + (reactionsBox.visible ? 20 : 0)

        Rectangle {
            id: bubble
            objectName: "messageBubble"
            width: root.cellWidth
            height: Math.max(40, Math.max(messageText.implicitHeight, side.implicitHeight) + 10)
            radius: 15
            color: "#80a4a4a4"
            border.color: "black"
            border.width: 1

            ShadowText {
                id: messageText
                objectName: "messageText"
                x: 5
                width: root.cellWidth * 0.7 - 5
                anchors.verticalCenter: parent.verticalCenter
                text: root.line.text || ""
                font: Fonts.dinRegular(15)
                color: root.deleted ? "red" : "white"
                wrapMode: Text.Wrap
            }
            Column {
                id: side
                x: root.cellWidth * 0.7
                width: root.cellWidth * 0.3 - 5
                anchors.verticalCenter: parent.verticalCenter
                Item { width: 1; height: 5 }
                ShadowText {
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: root.line.roleName || ""
                    font: Fonts.dinRegular(12)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                }
                ShadowText {
                    objectName: "messageTime"
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: root.line.timeText || ""
                    font: Fonts.dinRegular(10)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 5
                }
                Item { width: 1; height: 5 }
            }
        }

        Rectangle {
            id: reactionsBox
            objectName: "reactionsControl"
            visible: root.line.hasReactions === true
            anchors.horizontalCenter: parent.horizontalCenter
            y: bubble.height - 10
            width: chipRow.width + 10
            height: 30
            radius: 15
            color: "#80a4a4a4"
            border.color: "black"
            border.width: 1
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 5
                Repeater {
                    model: root.chips
                    delegate: Text {
                        required property string modelData
                        textFormat: Text.PlainText
                        text: modelData
                        font.pixelSize: 18
                        font.family: "Noto Color Emoji"
                        color: "white"
                    }
                }
                ShadowText {
                    objectName: "moreReactions"
                    visible: root.more > 0
                    text: "+" + root.more
                    font: Fonts.dinRegular(18)
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.reactionsClicked()
            }
        }
    }
}
