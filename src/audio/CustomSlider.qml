import QtQuick
import QtQuick.Controls

// A 0..1 volume slider tinted in the accent green. `valueMoved` reports each new value while the
// thumb moves; `committed` reports the final value once, when the finger is lifted.
Slider {
    id: root

    signal valueMoved(real newValue)
    signal committed(real finalValue)

    from: 0
    to: 1
    stepSize: 0
    live: true
    rightPadding: 10
    leftPadding: 0
    implicitWidth: 180
    implicitHeight: 30

    onMoved: root.valueMoved(root.value)
    onPressedChanged: {
        if (!root.pressed)
            root.committed(root.value)
    }

    background: Rectangle {
        x: root.leftPadding
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: root.availableWidth
        height: 4
        radius: 2
        color: "#3a4a52"

        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: "#08f35c"
        }
    }

    // The art's thumb, fitted into a 25 x 25 box with its proportions kept.
    handle: Image {
        objectName: "sliderThumb"
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: 25
        height: 25
        source: "image://art/sound_circle_on"
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 50
        sourceSize.height: 50
    }
}
