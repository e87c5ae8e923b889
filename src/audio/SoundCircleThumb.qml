import QtQuick

// The slider thumb: a white ring around the accent green, drawn to fit a 25 x 25 box.
Item {
    id: root

    property real boxSize: 25
    // The thumb art is drawn at 40 x 40 and scaled down to fit the box, keeping its proportions.
    readonly property real artSize: 40
    readonly property real fitScale: Math.min(root.boxSize / root.artSize, root.boxSize / root.artSize)

    implicitWidth: root.artSize * root.fitScale
    implicitHeight: root.artSize * root.fitScale

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#ffffff"
        border.color: "#1f3a2a"
        border.width: 1

        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.62
            height: width
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#5dff95" }
                GradientStop { position: 1.0; color: "#08b848" }
            }

            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.36
                height: width
                radius: width / 2
                color: "#ffffff"
                opacity: 0.85
            }
        }
    }
}
