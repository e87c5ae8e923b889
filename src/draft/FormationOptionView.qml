import QtQuick
import Zorv.Ui
import Zorv.Squad
import Zorv.Draft

// One row of the formation chooser: the pitch diagram slides in from the right, the code from
// the left, both fading in.
Item {
    id: root

    required property int formationNum
    required property string formation
    property real opacity1: 0 // the diagram
    property real opacityText: 0

    readonly property real diagramHeight: root.height * 0.9
    readonly property real diagramWidth: diagramHeight * 0.8

    // The diagram lies over the code, which slides out from under it.
    FormationView {
        z: 1
        x: 8 + 100 * (1 - root.opacity1)
        anchors.verticalCenter: parent.verticalCenter
        width: root.diagramWidth
        height: root.diagramHeight
        formationName: root.formation
        opacity: root.opacity1
    }

    // The code slides out from the diagram's final edge: clipped there, it never shows through a
    // diagram that is still fading in over it.
    Item {
        x: 8 + root.diagramWidth
        width: root.width - x
        height: root.height
        clip: true

        Text {
            x: 20 - 100 * (1 - root.opacityText)
            anchors.verticalCenter: parent.verticalCenter
            text: root.formation
            textFormat: Text.PlainText
            font: Fonts.dinRegular(Math.max(1, 0.25 * root.height))
            color: "#ffffff"
            opacity: root.opacityText
        }
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: Math.round(0.15 * root.formationNum * 1000) }
        NumberAnimation { target: root; property: "opacity1"; to: 1; duration: 1000 }
    }
    SequentialAnimation {
        running: true
        PauseAnimation { duration: Math.round((0.15 * root.formationNum + 0.4) * 1000) }
        NumberAnimation { target: root; property: "opacityText"; to: 1; duration: 1000 }
    }
}
