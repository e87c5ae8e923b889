import QtQuick
import Zorv.Ui

// A dialog's body: a centred white paragraph 300 points wide that wraps over as many lines as it
// needs and never cuts a line.
Text {
    property bool isDisplayed: true

    width: 300
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    color: AppColors.dialogWhite
    font: Fonts.dinRegular(18)
}
