import QtQuick
import Zorv.Ui

// The divider row of a half-time event: a line, the minute, a line.
Item {
    id: root

    property int minute: 45

    Row {
        anchors.centerIn: parent
        spacing: 5
        Rectangle {
            width: (root.width - label.width - 10) / 2
            height: 2
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
        }
        Text {
            id: label
            text: root.minute + "'"
            textFormat: Text.PlainText
            color: "white"
            font: Fonts.dinRegular(Math.max(1, root.height * 0.5))
        }
        Rectangle {
            width: (root.width - label.width - 10) / 2
            height: 2
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
        }
    }
}
