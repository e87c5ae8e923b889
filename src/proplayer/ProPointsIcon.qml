import QtQuick

// The pro points coin, drawn in whatever square it is given.
Rectangle {
    id: root

    implicitWidth: 22
    implicitHeight: 22
    radius: Math.min(width, height) / 2
    gradient: Gradient {
        GradientStop { position: 0; color: "#7fd3ff" }
        GradientStop { position: 1; color: "#1665c1" }
    }
    border.color: "#0b2f66"

    Text {
        anchors.centerIn: parent
        text: "P"
        color: "white"
        font.family: "DINPro-CondensedBold"
        font.pixelSize: Math.max(1, 0.64 * root.height)
    }
}
