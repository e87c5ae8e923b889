import QtQuick
import Zorv.Ui

// The full-screen layer under a modal's content: dims the screen and turns a tap beside the content
// into a request to close (only when the frame is cancellable).
Rectangle {
    id: root

    property bool shown: false
    property real shownOpacity: ModalStyle.dimOpacity
    property bool animated: true
    property bool cancellable: true
    signal tapped

    anchors.fill: parent
    z: ModalStyle.dimZ
    color: ModalStyle.dimColor
    opacity: shown ? shownOpacity : 0
    visible: opacity > 0

    Behavior on opacity {
        enabled: root.animated
        NumberAnimation { duration: ModalStyle.animationDuration; easing.type: ModalStyle.easing }
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.shown
        onClicked: if (root.cancellable) root.tapped()
    }
}
