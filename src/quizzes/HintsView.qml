import QtQuick
import Zorv.Base
import Zorv.Ui

// The hint balance badge: a bulb and the number of hints left.
Rectangle {
    id: root

    property int hints: 0

    implicitWidth: 84
    implicitHeight: 32
    radius: height / 2
    color: "#1c2326"
    border.color: "#f5c518"
    border.width: 2

    Row {
        anchors.centerIn: parent
        spacing: 6
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: root.height * 0.45
            height: width
            radius: width / 2
            color: "#f5c518"
        }
        ShadowText {
            objectName: "hintCount"
            anchors.verticalCenter: parent.verticalCenter
            text: root.hints
            font: Fonts.dinBold(Math.max(1, root.height * 0.55))
            color: "#ffffff"
        }
    }
}
