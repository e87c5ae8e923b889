import QtQuick
import QtQuick.Shapes

// The group ring's arc of the owned share, which the shipped allowlist allows.
Item {
    id: root

    property real share: 0.5

    Item {
        id: ring
        anchors.fill: parent
        Shape {
            id: arc
            anchors.fill: parent
            ShapePath {
                strokeColor: "#08f35c"
                fillColor: "transparent"
                PathAngleArc {
                    centerX: arc.width / 2
                    centerY: arc.height / 2
                    radiusX: arc.width / 2
                    radiusY: radiusX
                    startAngle: -90
                    sweepAngle: 360 * root.share
                }
            }
        }
    }
}
