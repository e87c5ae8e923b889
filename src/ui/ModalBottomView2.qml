import QtQuick
import Zorv.Ui

// The bottom sheet of the editors and pickers: only the handle strip is rounded; the content is
// never cut at the corners and its colour runs to the bottom edge.
BottomSheetFrame {
    sheetKind: 1
}
