import QtQuick
import Zorv.Ui

// A vertical two-colour gradient, clear until its colours are set.
Rectangle {
    id: root

    property color startColor: "transparent"
    property color endColor: "transparent"

    gradient: Gradient {
        GradientStop { position: 0; color: root.startColor }
        GradientStop { position: 1; color: root.endColor }
    }
}
