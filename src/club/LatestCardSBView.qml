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

    component Mark: Rectangle {
        property string glyph: ""
        property real cellW: 0
        property real cellH: 0
        width: 0.19 * cellW
        height: width
        radius: width / 2
        x: 0.905 * cellW - width / 2
        y: 0.2 * cellH - height / 2
        border.color: "white"
        border.width: 1
        Text {
            anchors.centerIn: parent
            text: parent.glyph
            color: "white"
            font.pixelSize: Math.max(1, parent.width * 0.42)
            font.bold: true
        }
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
        color: "#108ffa"
        glyph: "SBC"
    }
    Mark {
        objectName: "seasonMark"
        visible: root.season
        cellW: root.w
        cellH: root.h
        color: "#e07b00"
        glyph: "OBJ"
    }
}
