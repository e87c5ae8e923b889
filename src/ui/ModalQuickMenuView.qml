import QtQuick
import Zorv.Ui

// A menu that drops from the top under a black bar covering the status-bar area.
Item {
    id: root

    property bool isPresented: false
    property bool cancellable: true
    property real topNotchHeight: 0
    default property alias content: contentBox.data
    signal dismissRequested

    // True from a showing until the sheet has moved out again, so layout changes while hidden
    // never flash the sheet.
    property bool wasPresented: false
    onIsPresentedChanged: if (isPresented) wasPresented = true

    anchors.fill: parent
    z: ModalStyle.dimZ

    DimLayer {
        shown: root.isPresented
        cancellable: root.cancellable
        onTapped: root.dismissRequested()
    }

    Rectangle {
        z: ModalStyle.notchZ
        visible: root.isPresented
        width: root.width
        height: Math.max(0, root.topNotchHeight)
        color: "black"
    }

    Item {
        id: menu

        z: ModalStyle.modalZ
        width: root.width
        height: contentBox.height
        y: root.isPresented ? root.topNotchHeight : -height
        visible: root.isPresented || (slide.running && root.wasPresented)

        Behavior on y {
            NumberAnimation {
                id: slide
                duration: ModalStyle.animationDuration
                easing.type: ModalStyle.easing
                onRunningChanged: if (!running && !root.isPresented) root.wasPresented = false
            }
        }

        MouseArea { anchors.fill: parent }

        Item {
            id: contentBox
            width: parent.width
            height: childrenRect.height
            onChildrenChanged: CenterChildren.apply(contentBox)
        }
    }
}
