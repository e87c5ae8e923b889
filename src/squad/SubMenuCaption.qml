import QtQuick
import Zorv.Ui

// The caption of every sub-menu tile: one line that shrinks (to a tenth) rather than wraps.
Text {
    property real pixelSize: 20
    property bool bold: true

    color: "#ffffff"
    font: bold ? Fonts.dinBold(pixelSize) : Fonts.dinRegular(pixelSize)
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.max(1, pixelSize * 0.1)
    wrapMode: Text.NoWrap
    maximumLineCount: 1
    style: Text.Raised
    styleColor: "black"
    verticalAlignment: Text.AlignVCenter
}
