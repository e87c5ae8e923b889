pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Zorv.Ui
import Zorv.Cardviews

// The radial action menu: six arc sectors around a centre view. Touching a sector lights it;
// lifting the finger, wherever it is, reports that sector's index once. Touches in a gap, on the
// centre or outside the ring reach the centre view and what lies under the menu instead. Frame it W wide and W + 10 high.
Item {
    id: root

    property Component destinationView: null
    property var wedges: InspectRules.standardWedges()
    // The sector under the finger, -1 when none.
    property int clickedIndex: -1
    readonly property real w: width
    signal action(int index)

    // A point in the middle of sector i's band (for tests and hints).
    function sectorPoint(i) {
        const wedge = root.wedges[i]
        const mid = (wedge.startAngle + wedge.endAngle) / 2 * Math.PI / 180
        const r = 0.4 * root.w - 5
        const cy = root.w / 2 + (wedge.upper ? 5 : -5)
        return Qt.point(root.w / 2 + r * Math.cos(mid), cy + r * Math.sin(mid))
    }

    // True for a point (in the menu's coordinates) beyond the ring's outer edge: a tap there
    // leaves the menu, as a tap beside any sheet does.
    function outsideRing(x, y) {
        return Math.hypot(x - root.w / 2, y - root.w / 2) > 0.48 * root.w
    }

    Loader {
        id: centre
        objectName: "wedgeCentre"
        width: 0.53 * root.w
        height: 0.53 * root.w / 0.8142857142857143
        x: (root.width - width) / 2
        y: (root.height - height) / 2 - 0.02 * root.w
        sourceComponent: root.destinationView
    }

    Repeater {
        model: root.wedges

        Shape {
            id: sector
            required property var modelData
            required property int index
            objectName: "sector_" + index
            anchors.fill: parent
            ShapePath {
                strokeWidth: 0.16 * root.w
                strokeColor: root.clickedIndex === sector.index ? "white" : Colors.fromHex(sector.modelData.color)
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                joinStyle: ShapePath.MiterJoin
                miterLimit: 10
                PathAngleArc {
                    centerX: root.w / 2
                    centerY: root.w / 2 + (sector.modelData.upper ? 5 : -5)
                    radiusX: 0.4 * root.w - 5
                    radiusY: radiusX
                    startAngle: sector.modelData.startAngle
                    sweepAngle: sector.modelData.endAngle - sector.modelData.startAngle
                    moveToStart: true
                }
            }
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        property int pressed: -1
        onPressed: mouse => {
            pressed = InspectRules.wedgeAt(root.w, mouse.x, mouse.y)
            if (pressed < 0) {
                mouse.accepted = false
                return
            }
            root.clickedIndex = pressed
        }
        onReleased: {
            const index = pressed
            pressed = -1
            if (index < 0) return
            root.action(index)
            root.clickedIndex = -1
        }
        onCanceled: {
            pressed = -1
            root.clickedIndex = -1
        }
    }
}
