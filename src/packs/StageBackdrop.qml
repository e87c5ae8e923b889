import QtQuick
import QtQuick.Shapes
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
        // The haze the floodlights light up over the pitch: a soft glow, brightest above the card,
        // that fades into the dark of the arena with no edge of its own.
        Shape {
            id: haze
            objectName: "haze"
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                strokeColor: "transparent"
                fillGradient: RadialGradient {
                    centerX: haze.width / 2
                    centerY: haze.height * 0.3
                    centerRadius: haze.width * 0.62
                    focalX: centerX
                    focalY: centerY
                    GradientStop { position: 0; color: "#a07f9bd6" }
                    GradientStop { position: 0.55; color: "#40516fa8" }
                    GradientStop { position: 1; color: "#00000000" }
                }
                startX: 0; startY: 0
                PathLine { x: haze.width; y: 0 }
                PathLine { x: haze.width; y: haze.height }
                PathLine { x: 0; y: haze.height }
                PathLine { x: 0; y: 0 }
            }
        }
        // The upper tier of the stands under the lights: rows of seats dotted with the crowd's
        // camera flashes, so the arena is full behind the card rather than an empty backdrop.
        Item {
            id: tier
            objectName: "upperTier"
            y: parent.height * 0.3
            width: parent.width
            height: parent.height * 0.32
            Rectangle {
                anchors.fill: parent
                opacity: 0.75
                gradient: Gradient {
                    GradientStop { position: 0; color: "#0b1224" }
                    GradientStop { position: 1; color: "#1b2a4c" }
                }
            }
            Repeater {
                model: 6
                Rectangle {
                    required property int index
                    y: (index + 1) * tier.height / 7
                    width: tier.width
                    height: 1
                    color: "#3a4f7e"
                    opacity: 0.5
                }
            }
            Repeater {
                model: 56
                Rectangle {
                    required property int index
                    objectName: "crowdFlash"
                    // Spread by two coprime steps: evenly scattered, the same at every showing.
                    x: (index * 37 % 101) / 101 * (tier.width - width)
                    y: (index * 53 % 89) / 89 * (tier.height - height)
                    width: 2 + index % 3
                    height: width
                    radius: width / 2
                    color: index % 4 === 0 ? "#fffbe8" : "#a9bde8"
                    opacity: 0.45 + (index % 5) * 0.12
                }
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
        // The lamp banks the beams shine from, on the roof at each top corner.
        Repeater {
            model: [-1, 1]
            Row {
                id: lamps
                required property int modelData
                objectName: "floodLamps"
                spacing: parent.width * 0.012
                x: (lamps.modelData < 0 ? parent.width * 0.19 : parent.width * 0.81) - width / 2
                y: parent.height * 0.015
                Repeater {
                    model: 4
                    Rectangle {
                        width: lamps.parent.width * 0.03
                        height: width
                        radius: width * 0.3
                        color: "#fffbe8"
                        border.color: "#ffd98a"
                        border.width: 1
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
