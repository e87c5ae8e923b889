import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// The count line of the progress cells: "" for an empty group, the total, or owned/total.
Text {
    required property var progressItem
    property bool showHave: true

    text: CardFaces.countLine(progressItem.have || 0, progressItem.all || 0, showHave)
    color: "#ffffff"
    font: Fonts.dinRegular(15)
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 1
    horizontalAlignment: Text.AlignHCenter
}
