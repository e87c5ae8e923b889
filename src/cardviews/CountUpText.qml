import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// The overall counting up while its visibility value `t` runs from 0 to 1: nothing at exactly 0,
// then the smallest integer not below value * t.
Text {
    id: root

    property int value: 0
    property real t: 0
    property real textSize: 20

    text: CardFaces.countUpText(value, t)
    font: Fonts.cardFont(Math.max(1, textSize))
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
