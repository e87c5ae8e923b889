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
    onGrowChanged: if (grow) growth.start()

    Rectangle {
        anchors.fill: parent
        visible: root.backgroundEnabled
        radius: height / 2
        color: root.backgroundColor
    }

    Rectangle {
        id: fill
        objectName: "progressFill"
        // The first showing grows the bar from nothing to its share once; the share itself is
        // always the current value's, so a value that changes on every frame still shows, and
        // once grown every new value is drawn at once.
        property real grown: 0
        height: root.height
        radius: height / 2
        color: root.foregroundColor
        width: Math.max(0, root.width * root.fraction) * grown

        NumberAnimation {
            id: growth
            target: fill
            property: "grown"
            from: 0
            to: 1
            duration: root.durationAnim * 1000
            easing.type: Easing.InQuad
        }
    }
}
