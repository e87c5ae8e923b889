import QtQuick
import Zorv.Ui

// The shadow strip on a toast's upper edge.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: "#00000000" }
        GradientStop { position: 1; color: "#99000000" }
    }
}
