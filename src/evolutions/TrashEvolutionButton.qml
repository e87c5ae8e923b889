import QtQuick
import Zorv.Ui

// The delete-mode switch of the saved plans: the lit filter pill with a black bin when on, the dark
// one with a white bin when off. A tap asks to turn it over.
Item {
    id: root

    property bool ticked: false
    signal toggled

    implicitWidth: 60
    implicitHeight: 60

    Image {
        objectName: "trashFace"
        anchors.centerIn: parent
        width: root.width
        height: 50
        fillMode: Image.Stretch
        sourceSize.height: 100
        source: "image://art/" + (root.ticked ? "filter_on" : "filter_off")
    }

    Image {
        objectName: "trashIcon"
        anchors.centerIn: parent
        height: 25
        width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : height
        sourceSize.height: 50
        fillMode: Image.PreserveAspectFit
        source: "image://art/icon_trash?tint=" + (root.ticked ? "000000" : "ffffff")
    }

    MouseArea {
        objectName: "trashButton"
        anchors.fill: parent
        onClicked: root.toggled()
    }
}
