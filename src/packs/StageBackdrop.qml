import QtQuick
import Zorv.Packs

// The walkout stage: a night arena under floodlights over the top 80%, its stands behind the card,
// and the podium under it.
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
        // The floodlights: a beam from each top corner crossing down onto the podium,
        // so the card stands in a lit arena rather than before a flat panel.
        Repeater {
            model: [-1, 1]
            Item {
                id: flood
                required property int modelData
                anchors.fill: parent
                Rectangle {
                    objectName: "floodBeam"
                    readonly property real reach: Math.hypot(flood.width * 0.5, flood.height)
                    x: flood.modelData < 0 ? flood.width * 0.02 : flood.width * 0.98 - width
                    y: -height * 0.1
                    width: flood.width * 0.34
                    height: reach * 1.05
                    transformOrigin: Item.Top
                    rotation: flood.modelData * Math.atan2(flood.width * 0.42, flood.height) * 180 / Math.PI
                    opacity: 0.3
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#fff6d8" }
                        GradientStop { position: 0.7; color: "#3a5a9a" }
                        GradientStop { position: 1; color: "transparent" }
                    }
                }
            }
        }
        // The stands under the lights: a darker band of seats with a lit rim.
        Rectangle {
            objectName: "stands"
            y: parent.height * 0.62
            width: parent.width
            height: parent.height * 0.38
            gradient: Gradient {
                GradientStop { position: 0; color: "#5f7fbf" }
                GradientStop { position: 0.04; color: "#1c2846" }
                GradientStop { position: 1; color: "#101828" }
            }
            opacity: 0.85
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
