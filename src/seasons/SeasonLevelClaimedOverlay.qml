import QtQuick
import Zorv.Base
import Zorv.Ui

// Drawn over a claimed reward: dimmed, with the green tick and "claimed".
Item {
    id: root

    property real markSize: height * 0.7
    property real textSize: height * 0.1

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: "#90000000"
    }
    Column {
        anchors.centerIn: parent
        spacing: 2
        Image {
            objectName: "claimedTick"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.markSize * 0.7
            height: width
            source: "image://art/accent_tick"
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
            fillMode: Image.PreserveAspectFit
        }
        ShadowText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.text("level_claimed", "LocalizableSeasons").toUpperCase()
            font: Fonts.dinRegular(Math.max(6, root.textSize))
        }
    }
}
