import QtQuick
import QtQuick.Window
import Zorv.Ui

// A whole screen laid over the screen it was opened from (a pack's opening over a pack list, a
// match over its menu). It lifts itself onto the window's content, so it covers every top bar and
// tab bar of the screens beneath instead of sitting inside one of them, and it takes every touch,
// so a tap on it never reaches a screen beneath. It stays under the full-screen adverts, and it is
// shown only while the screen that opened it is.
Item {
    id: root

    default property alias content: area.data
    // The item the cover was created in; it follows that item's visibility.
    property Item opener: null

    readonly property Item windowContent: Window.window ? Window.window.contentItem : null

    function lift() {
        if (!root.windowContent || root.parent === root.windowContent) return
        if (!root.opener) root.opener = root.parent
        root.parent = root.windowContent
    }

    onWindowContentChanged: lift()
    Component.onCompleted: lift()

    anchors.fill: parent
    z: ModalStyle.coverZ
    visible: !root.opener || root.opener.visible

    // Swallows every press, release, wheel turn and hover, so nothing under the cover reacts.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Item {
        id: area
        anchors.fill: parent
    }
}
