import QtQuick
import Zorv.Ui

// The grab handle at the top of a bottom sheet.
Rectangle {
    width: 40
    height: 5
    radius: 2.5
    color: ModalStyle.handleColor
}
