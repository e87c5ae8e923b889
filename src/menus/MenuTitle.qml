import QtQuick
import Zorv.Ui

// A tile title: white, shadowed, one line, shrinking down to a tenth of its size to fit.
ShadowText {
    property real pixelSize: 20
    property bool bold: true

    font: bold ? Fonts.dinBold(pixelSize) : Fonts.dinRegular(pixelSize)
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.max(1, pixelSize * 0.1)
    maximumLineCount: 1
    elide: Text.ElideNone
    verticalAlignment: Text.AlignVCenter
}
