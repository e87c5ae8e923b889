import QtQuick
import Zorv.Ui

// The evolution screens' backdrop: a deep blue gradient with two soft diagonal light bands.
Item {
    id: root

    clip: true

    GradientView {
        anchors.fill: parent
        startColor: "#27365c"
        endColor: "#0a101d"
    }
    Rectangle {
        width: root.width * 0.35
        height: root.height * 2
        x: root.width * 0.55
        y: -root.height * 0.5
        rotation: 25
        opacity: 0.07
        color: "#9fc3ff"
    }
    Rectangle {
        width: root.width * 0.12
        height: root.height * 2
        x: root.width * 0.32
        y: -root.height * 0.5
        rotation: 25
        opacity: 0.05
        color: "#9fc3ff"
    }
}
