import QtQuick
import Zorv.Ui

// A bar with round ends whose filled part grows into place the first time it is shown. A maximum
// of 0 or less shows an empty bar.
//
// Import Zorv.Ui after QtQuick.Controls, which has a type of the same name.
Item {
    id: root

    property var value: 0
    property var maxValue: 1
    property bool backgroundEnabled: true
    property color backgroundColor: AppColors.darkGreyPanel
    property color foregroundColor: AppColors.greenNeon
    property real durationAnim: 1.0
    property bool grow: false

    readonly property real fraction: KitRules.progressFraction(Number(value), Number(maxValue))

    implicitHeight: 10
    // Qt 6.4's qmllint types Qt.callLater as a property, not a method.
    Component.onCompleted: Qt.callLater(() => { root.grow = true }) // qmllint disable type

    Rectangle {
        anchors.fill: parent
        visible: root.backgroundEnabled
        radius: height / 2
        color: root.backgroundColor
    }

    Rectangle {
        id: fill
        height: root.height
        radius: height / 2
        color: root.foregroundColor
        width: root.grow ? Math.max(0, root.width * root.fraction) : 0

        Behavior on width {
            id: growBehaviour
            enabled: !fill.grown
            NumberAnimation { duration: root.durationAnim * 1000; easing.type: Easing.InQuad }
        }
        // Only the first growth is animated; later values redraw at once.
        property bool grown: false
        onWidthChanged: if (root.grow && width >= root.width * root.fraction - 0.5) grown = true
    }
}
