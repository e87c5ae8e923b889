import QtQuick
import Zorv.Ui

// The backdrop of the notification toasts at the top of the screen: a dark glass panel with a lit
// lower edge.
Rectangle {
    radius: 12
    border.color: "#464654"
    border.width: 1
    gradient: Gradient {
        GradientStop { position: 0; color: "#f0141b1e" }
        GradientStop { position: 1; color: "#f0242b30" }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.6
        height: 2
        radius: 1
        color: "#08f35c"
        opacity: 0.7
    }
}
