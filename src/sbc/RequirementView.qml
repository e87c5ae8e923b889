import QtQuick
import Zorv.Ui

// One requirement line: a green or red dot and the text.
Row {
    id: root

    required property string description
    required property bool finished
    property real lineHeight: 30
    property color textColor: "white"

    leftPadding: 8
    spacing: 8
    height: lineHeight

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: root.lineHeight * 0.2
        height: width
        radius: width / 2
        color: root.finished ? Colors.fromHex("#24aa23") : Colors.fromHex("#d44833")
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.description
        color: root.textColor
        font: Fonts.dinRegular(root.lineHeight * 0.6)
    }
}
