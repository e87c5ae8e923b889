import QtQuick
import Qt5Compat.GraphicalEffects
import Zorv.Ui

// White text over pictures or colour carries this soft black shadow; dark text (over a light
// picture) goes without, where a black halo would only smudge it. Plain text only: what it shows
// may come from outside the game.
Text {
    textFormat: Text.PlainText
    color: AppColors.whiteTextColor
    layer.enabled: color.hslLightness > 0.5
    layer.effect: DropShadow {
        horizontalOffset: 1
        verticalOffset: 1
        radius: 3
        samples: 7
        color: "black"
        transparentBorder: true
    }
}
