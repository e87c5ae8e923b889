import QtQuick
import Zorv.Base

Rectangle {
    id: root

    color: "#0b171c"

    Text {
        anchors.centerIn: parent
        text: L10n.text("app_name")
        color: "#ffffff"
        font.pixelSize: 24
    }
}
