import QtQuick
import Zorv.Cardviews

// Four cards of an opening dealt onto the screen from the right, one after the other: card i of
// the opening arrives 0.3 + 0.3 × i seconds after the row is shown, over half a second.
Item {
    id: root

    property int row: 0
    property var faces: []
    property real ratio: 100 / 109
    property bool show: false

    // Qt 6.4's qmllint types Qt.callLater as a property, not a method.
    Component.onCompleted: Qt.callLater(() => root.show = true) // qmllint disable type

    Repeater {
        model: 4

        Item {
            id: cell
            required property int index
            readonly property int entry: root.row * 4 + index
            width: root.width / 4
            height: root.height
            x: index * width

            CardSBView {
                id: face
                objectName: "packAndPlayRowCard"
                visible: root.show && cell.entry < root.faces.length
                face: cell.entry < root.faces.length ? root.faces[cell.entry] : ({})
                height: Math.min(cell.height, cell.width / root.ratio)
                width: height * root.ratio
                anchors.verticalCenter: parent.verticalCenter
                x: (cell.width - width) / 2 + offset
                property real offset: root.width

                SequentialAnimation {
                    running: root.show
                    PauseAnimation { duration: 300 + 300 * cell.entry }
                    NumberAnimation {
                        target: face
                        property: "offset"
                        to: 0
                        duration: 500
                        easing.type: Easing.InOutQuad
                    }
                }
            }
        }
    }
}
