import QtQuick
import Zorv.Base
import Zorv.Ui

// One logo of a level: the badge scaled to fit the cell, under its scratch mask until solved, with a
// tick once solved.
Item {
    id: root

    property string image: ""
    property string mask: ""
    property bool solved: false

    Image {
        id: badge
        objectName: "badge"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 128
        sourceSize.height: 128
        source: root.image ? "image://art/" + root.image : ""
    }
    ScratchMaskView {
        objectName: "mask"
        visible: !root.solved
        anchors.fill: badge
        logo: root.image
        mask: root.mask
    }
    // The tick of a solved logo sits in the bottom-right corner and grows with the cell.
    Image {
        objectName: "tick"
        visible: root.solved
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: root.width * 0.05
        width: root.width * 0.25
        height: width
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 64
        sourceSize.height: 64
        source: "image://art/tick"
    }
}
