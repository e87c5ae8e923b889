import QtQuick
import Zorv.Ui

// The general frame: the content on a dark rounded card in the middle of a dimmed screen, at the
// content's own size.
Item {
    id: root

    property bool isPresented: false
    property bool cancellable: true
    property bool withAnimation: true
    default property alias content: contentBox.data
    signal dismissRequested

    anchors.fill: parent
    z: ModalStyle.dimZ

    DimLayer {
        shown: root.isPresented
        animated: root.withAnimation
        cancellable: root.cancellable
        onTapped: root.dismissRequested()
    }

    Rectangle {
        id: card

        z: ModalStyle.modalZ
        anchors.centerIn: parent
        width: contentBox.childrenRect.width
        height: contentBox.childrenRect.height
        radius: ModalStyle.cardRadius
        color: ModalStyle.cardColor
        clip: true
        opacity: root.isPresented ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            enabled: root.withAnimation
            NumberAnimation { duration: ModalStyle.animationDuration; easing.type: ModalStyle.easing }
        }

        MouseArea { anchors.fill: parent }

        Item {
            id: contentBox
            anchors.fill: parent
        }
    }
}
