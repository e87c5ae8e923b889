import QtQuick
import QtQuick.Shapes
import Zorv.Base
import Zorv.Ui

// One collection group: a ring whose green arc grows clockwise from the top with the owned share,
// the group's image or value inside it, and its name and owned/all count below. A complete group
// sits on a green disc.
Item {
    id: root

    // {have, all, image (URL or ""), value, name}
    required property var progressItem
    property bool showHave: true // accepted; the tile draws the same either way
    property real strokeLineWidth: 3
    property bool smallImage: false

    readonly property real w: width
    readonly property real h: height
    readonly property int have: progressItem ? progressItem.have : 0
    readonly property int all: progressItem ? progressItem.all : 0
    readonly property bool complete: have === all
    readonly property string image: progressItem && progressItem.image ? progressItem.image : ""
    readonly property string name: progressItem && progressItem.name ? progressItem.name : ""

    Item {
        id: ring
        objectName: "progressRing"
        width: root.w
        height: root.w

        // The ring's backing: the art's collection badge, stretched over the ring's square.
        Image {
            objectName: "progressBacking"
            anchors.fill: parent
            source: "image://art/collection_no_shadow"
            fillMode: Image.Stretch
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
        }
        Rectangle {
            objectName: "completeDisc"
            anchors.centerIn: parent
            visible: root.complete
            width: Math.min(parent.width, root.h * 0.75)
            height: width
            radius: width / 2
            color: "#08f35c"
        }
        Rectangle {
            anchors.centerIn: parent
            visible: !root.complete
            width: Math.min(parent.width, root.h * 0.55)
            height: width
            radius: width / 2
            color: "transparent"
            border.color: "black"
            border.width: root.strokeLineWidth
        }
        Shape {
            id: arc
            readonly property real d: Math.min(ring.width, root.h * 0.55)
            anchors.centerIn: parent
            width: d
            height: d
            ShapePath {
                strokeWidth: root.strokeLineWidth
                strokeColor: "#08f35c"
                fillColor: "transparent"
                miterLimit: 10
                PathAngleArc {
                    centerX: arc.d / 2
                    centerY: arc.d / 2
                    radiusX: arc.d / 2 - root.strokeLineWidth / 2
                    radiusY: radiusX
                    startAngle: -90
                    // An empty group counts as complete: a full ring.
                    sweepAngle: 360 * (root.all > 0 ? root.have / root.all : 1)
                    moveToStart: true
                }
            }
        }
        Image {
            anchors.fill: parent
            anchors.margins: root.w * (root.smallImage ? 0.29 : 0.23)
            visible: root.image !== ""
            source: root.image
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 96
            sourceSize.height: 96
        }
        Text {
            objectName: "progressValue"
            anchors.centerIn: parent
            width: parent.width * 0.5
            horizontalAlignment: Text.AlignHCenter
            visible: root.image === ""
            text: root.progressItem && root.progressItem.value ? root.progressItem.value : ""
            color: root.complete ? "black" : "white"
            font: Fonts.dinBold(Math.max(1, root.h * 0.3))
            fontSizeMode: Text.Fit
            height: parent.height * 0.4
            verticalAlignment: Text.AlignVCenter
            minimumPixelSize: Math.max(1, root.h * 0.03)
        }
    }

    Column {
        y: ring.height
        width: root.w
        height: root.w * 0.4
        Item { width: 1; height: parent.height - (nameLine.visible ? nameLine.height : 0) - countLine.height }
        Text {
            id: nameLine
            width: root.w
            horizontalAlignment: Text.AlignHCenter
            visible: root.name !== ""
            text: root.name
            color: "#ffffff"
            font: Fonts.dinRegular(Math.max(1, root.w / 7))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, root.w / 70)
        }
        Text {
            id: countLine
            objectName: "progressCount"
            width: root.w
            horizontalAlignment: Text.AlignHCenter
            text: root.have + "/" + root.all
            color: "#ffffff"
            font: Fonts.dinRegular(Math.max(1, root.name === "" ? root.w / 5 : root.w / 7))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, root.w / 70)
        }
    }
}
