import QtQuick
import Zorv.Ui

// A square-cornered bar that animates every change of its value.
Item {
    id: root

    property var value: 0
    property var maxValue: 1
    property bool backgroundEnabled: true
    property color backgroundColor: AppColors.darkGreyPanel
    property color foregroundColor: AppColors.greenNeon
    property real durationAnim: 0.5

    readonly property real fraction: KitRules.progressFraction(Number(value), Number(maxValue))
    property real shownFraction: fraction

    implicitHeight: 10
    onValueChanged: fillAnim.restart()
    onFractionChanged: if (!fillAnim.running) shownFraction = fraction

    NumberAnimation {
        id: fillAnim
        target: root
        property: "shownFraction"
        to: root.fraction
        duration: root.durationAnim * 1000
        easing.type: Easing.InQuad
    }

    Rectangle {
        anchors.fill: parent
        visible: root.backgroundEnabled
        color: root.backgroundColor
    }

    Rectangle {
        height: root.height
        width: Math.max(0, root.width * root.shownFraction)
        color: root.foregroundColor
    }
}
