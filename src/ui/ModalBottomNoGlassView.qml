import QtQuick
import Zorv.Ui

// The bottom sheet without visible dimming: the screen stays bright, yet a tap beside the sheet is
// handled as on a dimmed one. Only closing through that tap slides the sheet out.
BottomSheetFrame {
    sheetKind: 0
    animated: false
    dimOpacity: 0.001
}
