import QtQuick
import Zorv.Ui

// The kit's text toast: a bar that slides up from below, stays 3 s and slides away; taps never
// close it. Clear the caller's flag in onDismissRequested.
Popup {
    id: root

    property string text: ""
    // A notice from below lies over the screen for its three seconds; what it hides stays put.
    readonly property bool liesOver: true

    type: "toast"
    position: "bottom"
    animationDuration: 600
    easingType: Easing.OutQuad
    autohideIn: 3
    closeOnTap: false
    closeOnTapOutside: false

    ToastView {
        width: root.width
        text: root.text
    }
}
