import QtQuick
import Zorv.Base
import Zorv.Ui

// The trader level on its round gold badge.
Item {
    id: root

    property int level: 1
    property real fontSize: 20

    Rectangle {
        objectName: "tilePicture"
        anchors.centerIn: parent
        width: Math.min(root.width, root.height)
        height: width
        radius: width / 2
        border.color: "#fff3c4"
        border.width: Math.max(1, width * 0.04)
        gradient: Gradient {
            GradientStop { position: 0; color: "#f3d77a" }
            GradientStop { position: 1; color: "#b08a2e" }
        }
    }
    ShadowText {
        objectName: "levelNumber"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, Math.min(root.width, root.height) * 0.8)
        horizontalAlignment: Text.AlignHCenter
        text: String(root.level)
        color: "#ffffff"
        font: Fonts.dinBold(Math.max(1, root.fontSize))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, root.fontSize * 0.1)
    }
}
