import QtQuick
import QtQuick.Controls

// A 0..1 volume slider tinted in the accent green. `moved` reports each new value while the thumb
// moves; `onchange` is called once, with the final value, when the finger is lifted.
Slider {
    id: root

    property var onchange: null
    signal valueMoved(real newValue)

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
        if (!root.pressed && typeof root.onchange === "function")
            root.onchange(root.value)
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

    handle: SoundCircleThumb {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + root.availableHeight / 2 - height / 2
    }
}
