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
            DigitWheel {
                id: wheel
                objectName: "wheel" + wheelSlot.index
                width: 30
                height: root.height
                wrap: true
                interactive: root.interactive
                currentIndex: root.dialog.numbers[wheelSlot.index]
                onCurrentIndexChanged: root.dialog.setRow(wheelSlot.index, currentIndex)
                onRowChosen: row => root.dialog.setRow(wheelSlot.index, row)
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
