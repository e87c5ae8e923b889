import QtQuick
import Zorv.Ui

// Frames any content in a rounded translucent cell (the reward cells); no press effect.
Item {
    id: root

    property bool selected: false
    default property alias content: box.data

    implicitWidth: box.childrenRect.width
    implicitHeight: box.childrenRect.height

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: "#7ea4a4a4"
        border.color: root.selected ? "#ffffff" : "#000000"
        border.width: root.selected ? 3 : 1
    }

    Item {
        id: box
        anchors.fill: parent
    }
}
