pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zorv.Ui

// One digit wheel of an amount: every digit stands ten times on it (rows 0 to 99). It turns by a
// drag or a flick, by a tap on the digit above or below, and by the mouse wheel; each asks for a
// row through `rowChosen`, which the owner applies to `currentIndex`.
Tumbler {
    id: root

    property bool interactive: true
    signal rowChosen(int row)

    model: 100
    visibleItemCount: 3
    enabled: root.interactive
    // One row a notch, down (away from the player) to the next digit.
    WheelHandler {
        enabled: root.interactive
        onWheel: event => {
            if (event.angleDelta.y === 0) return
            const step = event.angleDelta.y < 0 ? 1 : -1
            root.rowChosen((root.currentIndex + step + 100) % 100)
        }
    }
    delegate: Text {
        id: digit
        required property int index
        objectName: "digit" + index
        text: (index % 10).toString()
        color: "#ffffff"
        font: Fonts.dinRegular(20)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A tap brings the digit to the middle; a drag stays the wheel's. The digit travels with
        // the finger during a drag, so the handler alone would take the lift for a tap on it and
        // turn the wheel back: only a finger that stayed where it went down in the scene taps.
        TapHandler {
            enabled: root.interactive
            onTapped: eventPoint => {
                const travel = eventPoint.scenePosition.y - eventPoint.scenePressPosition.y
                if (Math.abs(travel) > Qt.styleHints.startDragDistance) return
                root.rowChosen(digit.index)
            }
        }
    }
}
