import QtQuick
import Zorv.Ui

// The frame of most dialogs: a dimmed screen with a sheet sliding up from the bottom, its top
// corners rounded. Place it as the last layer of a screen; bind isPresented to the screen's flag and
// clear the flag in onDismissRequested.
BottomSheetFrame {
    sheetKind: 0
}
