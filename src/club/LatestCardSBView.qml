import QtQuick
import Zorv.Cardviews

// One card of the latest-cards list with its marks: a challenge reward card carries the "sbc"
// circle, a season card the objective circle (drawn over the other at the same place).
Item {
    id: root

    required property var face
    property bool sbc: false
    property bool season: false

    readonly property real w: width
    readonly property real h: height

    // A mark is the art's picture of its name, fitted 0.19 of the cell wide, centred at
    // (0.905, 0.2) of the cell.
    component Mark: Image {
        property string name: ""
        property real cellW: 0
        property real cellH: 0
        width: 0.19 * cellW
        height: width
        x: 0.905 * cellW - width / 2
        y: 0.2 * cellH - height / 2
        source: "image://art/" + name
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.ceil(width * 2)
        sourceSize.height: Math.ceil(height * 2)
    }

    CardSBView {
        anchors.fill: parent
        face: root.face
    }
    Mark {
        objectName: "sbcMark"
        visible: root.sbc
        cellW: root.w
        cellH: root.h
        name: "sbc_circle"
    }
    Mark {
        objectName: "seasonMark"
        visible: root.season
        cellW: root.w
        cellH: root.h
        name: "obj_circle"
    }
}
