import QtQuick
import Zorv.Ui

// The leaderboards' text: white, one line, the condensed face with the soft black shadow, shrinking
// down to `minimumScale` of its size to fit its line (1: never).
ShadowText {
    id: root

    property real size: 20
    property real minimumScale: 1

    color: "#ffffff"
    font: Fonts.dinRegular(Math.max(1, root.size))
    maximumLineCount: 1
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: root.minimumScale < 1 ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.max(1, Math.floor(root.size * root.minimumScale))
}
