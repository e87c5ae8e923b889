import QtQuick
import QtQuick.Shapes
import Zorv.Ui

// A ring whose arc covers the share, from the top clockwise, with the value in the middle.
Item {
    id: root

    property var value: 0
    property var maxValue: 1
    property bool backgroundEnabled: true
    property color backgroundColor: AppColors.darkGreyPanel
    property color foregroundColor: AppColors.greenNeon
    property real lineWidth: 6
    property bool showText: true

    readonly property real fraction: KitRules.progressFraction(Number(value), Number(maxValue))
    readonly property real ringRadius: Math.max(0, (Math.min(width, height) - lineWidth) / 2)

    implicitWidth: 60
    implicitHeight: 60

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: root.backgroundEnabled ? root.backgroundColor : "transparent"
            strokeWidth: root.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.ringRadius
                radiusY: root.ringRadius
                startAngle: -90
                sweepAngle: 360
            }
        }

        ShapePath {
            strokeColor: root.fraction > 0 ? root.foregroundColor : "transparent"
            strokeWidth: root.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.ringRadius
                radiusY: root.ringRadius
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, root.fraction))
            }
        }
    }

    Text {
        anchors.centerIn: parent
        visible: root.showText
        width: Math.max(1, root.width - 2 * root.lineWidth)
        horizontalAlignment: Text.AlignHCenter
        text: String(Math.trunc(Number(root.value)))
        textFormat: Text.PlainText
        font: Fonts.dinRegular(Math.max(1, root.height * 0.25))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 1
        color: "white"
    }
}
