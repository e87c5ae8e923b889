import QtQuick
import Zorv.Base
import Zorv.Ui

// Stand-in for the club's card detail until it lands: the big card with the price check (action
// 0) and close (action 3).
Rectangle {
    id: root

    required property var face
    property bool readOnly: true
    signal action(int code)
    signal closeRequested

    color: Qt.rgba(0.05, 0.07, 0.1, 0.96)

    MouseArea { anchors.fill: parent }

    BigCardView {
        anchors.top: parent.top
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width * 0.8, (parent.height - 140) / 1.4)
        height: width * 1.4
        face: root.face
        readOnly: root.readOnly
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        PillButton {
            objectName: "checkPrice"
            width: 150
            text: L10n.text("check_price")
            onClicked: root.action(0)
        }
        PillButton {
            objectName: "closeDetail"
            width: 150
            text: L10n.text("close")
            onClicked: root.action(3)
        }
    }
}
