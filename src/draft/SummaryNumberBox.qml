import QtQuick
import Zorv.Base
import Zorv.Ui

// The rating and chemistry boxes of the draft summary: a number and its label; the chemistry box
// adds a bar that fills to its value out of 33.
Item {
    id: root

    property int value: 0
    property color textColor: "black"
    property string labelKey: "rating"
    property bool showBar: false
    property real barFill

    Row {
        id: line
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.showBar ? -root.height * 0.08 : 0
        height: root.height * 0.3
        spacing: 2
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: String(root.value)
            textFormat: Text.PlainText
            font: Fonts.dinBold(Math.max(1, root.height * 0.4))
            color: root.textColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.text(root.labelKey)
            textFormat: Text.PlainText
            font: Fonts.dinRegular(Math.max(1, root.height * 0.14))
            color: "black"
        }
    }
    Rectangle {
        visible: root.showBar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: line.bottom
        anchors.topMargin: root.height * 0.12
        width: root.width * 0.8
        height: root.height * 0.1
        radius: height / 2
        color: "#d5dbe1"
        Rectangle {
            width: parent.width * Math.min(1, Math.max(0, root.barFill / 33))
            height: parent.height
            radius: height / 2
            color: "#2fbf58"
        }
    }
    NumberAnimation on barFill {
        running: root.showBar
        from: 0
        to: root.value
        duration: 1500
    }
}
