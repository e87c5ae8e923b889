import QtQuick
import Zorv.Packs

// The walkout stage: a dark arena with a spotlight over the top 80% and the podium under it.
Item {
    id: root

    property string podiumImage: "dol_podest"

    readonly property var podiumColors: podiumImage === "dol_podest_totw" ? ["#1b1b1b", "#f1c24b"]
                                      : podiumImage === "dol_podest_silver" ? ["#3a3f46", "#d7dce2"]
                                      : ["#3a2a08", "#f3d27a"]

    Rectangle {
        width: parent.width
        height: parent.height * 0.8
        gradient: Gradient {
            GradientStop { position: 0; color: "#05070d" }
            GradientStop { position: 0.6; color: "#14203a" }
            GradientStop { position: 1; color: "#2a3d63" }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -parent.height * 0.2
            width: parent.width * 0.9
            height: parent.height * 1.1
            radius: width / 2
            opacity: 0.22
            gradient: Gradient {
                GradientStop { position: 0; color: "white" }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
    Rectangle {
        objectName: "podium"
        y: parent.height * 0.8
        width: parent.width
        height: parent.height * 0.2
        gradient: Gradient {
            GradientStop { position: 0; color: root.podiumColors[1] }
            GradientStop { position: 0.25; color: root.podiumColors[0] }
            GradientStop { position: 1; color: "#000000" }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            width: parent.width * 0.8
            height: parent.height * 0.35
            radius: height / 2
            color: root.podiumColors[1]
            opacity: 0.55
        }
    }
}
