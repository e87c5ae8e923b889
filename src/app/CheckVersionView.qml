import QtQuick
import QtQuick.Controls
import Zorv.Base

Rectangle {
    id: root

    signal passed

    color: "#0b171c"

    Column {
        anchors.centerIn: parent
        spacing: 16

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.text("app_name")
            color: "#ffffff"
            font.pixelSize: 28
            font.bold: true
        }

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
        }
    }
}
