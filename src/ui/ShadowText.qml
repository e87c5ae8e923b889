import QtQuick
import Qt5Compat.GraphicalEffects
import Zorv.Ui

// White text over pictures or colour carries this soft black shadow. Plain text only: what it shows
// may come from outside the game.
Text {
    textFormat: Text.PlainText
    color: AppColors.whiteTextColor
    layer.enabled: true
    layer.effect: DropShadow {
        horizontalOffset: 1
        verticalOffset: 1
        radius: 3
        samples: 7
        color: "black"
        transparentBorder: true
    }
}
