import QtQuick
import Zorv.Ui

// Content in the vertical middle of a dimmed screen, across its full width; shown and hidden at
// once.
Item {
    id: root

    property bool isPresented: false
    property bool cancellable: true
    default property alias content: contentBox.data
    signal dismissRequested

    anchors.fill: parent
    z: ModalStyle.dimZ

    DimLayer {
        shown: root.isPresented
        animated: false
        cancellable: root.cancellable
        onTapped: root.dismissRequested()
    }

    Item {
        id: contentBox

        z: ModalStyle.modalZ
        visible: root.isPresented
        width: root.width
        height: childrenRect.height
        anchors.verticalCenter: parent.verticalCenter
        onChildrenChanged: CenterChildren.apply(contentBox)
    }
}
