import QtQuick
import Zorv.Ui

// The round face behind the image buttons: dark slate with a lit rim.
Rectangle {
    radius: width / 2
    gradient: Gradient {
        GradientStop { position: 0; color: "#6b6b81" }
        GradientStop { position: 1; color: "#1d1d24" }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#464654" }
            GradientStop { position: 1; color: "#252531" }
        }
    }
}
