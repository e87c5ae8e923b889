pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zorv.Ui
import Zorv.Market

// The digit wheels of a price: wheels firstWheel to 7 (index 0 is the ten-millions digit), with
// thousands separators after wheels 1 and 4. Every digit stands ten times on a wheel. A wheel turns
// by a drag or a flick, by a tap on the digit above or below, and by the mouse wheel.
Row {
    id: root

    required property PutOnSaleDialogState dialog
    property bool interactive: true

    height: 150
    spacing: 2

    Repeater {
        model: 8
        Row {
            id: wheelSlot
            required property int index
            visible: index >= root.dialog.firstWheel
            height: root.height
            Tumbler {
                id: wheel
                objectName: "wheel" + wheelSlot.index
                width: 30
                height: root.height
                model: 100
                visibleItemCount: 3
                wrap: true
                enabled: root.interactive
                currentIndex: root.dialog.numbers[wheelSlot.index]
                onCurrentIndexChanged: root.dialog.setRow(wheelSlot.index, currentIndex)
                // One row a notch, down (away from the player) to the next digit.
                WheelHandler {
                    enabled: root.interactive
                    onWheel: event => {
                        if (event.angleDelta.y === 0) return
                        const step = event.angleDelta.y < 0 ? 1 : -1
                        root.dialog.setRow(wheelSlot.index, (wheel.currentIndex + step + 100) % 100)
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
                    // A tap brings the digit to the middle; a drag stays the wheel's. The digit
                    // travels with the finger during a drag, so the handler alone would take the
                    // lift for a tap on it and turn the wheel back: only a finger that stayed
                    // where it went down in the scene taps.
                    TapHandler {
                        enabled: root.interactive
                        onTapped: eventPoint => {
                            const travel = eventPoint.scenePosition.y - eventPoint.scenePressPosition.y
                            if (Math.abs(travel) > Qt.styleHints.startDragDistance) return
                            root.dialog.setRow(wheelSlot.index, digit.index)
                        }
                    }
                }
            }
            Text {
                visible: wheelSlot.index === 1 || wheelSlot.index === 4
                anchors.verticalCenter: parent.verticalCenter
                text: ","
                color: "#ffffff"
                font: Fonts.dinRegular(20)
            }
        }
    }
}
