import QtQuick
import Zorv.Packs

// One confetti burst: two cannons at the bottom corners throw 50 pieces each in the card's
// colours; the pieces fly up, tumble and fall out of the view.
Item {
    id: root

    property var colors: ["#eede88"]
    property int counter: 0

    Component.onCompleted: counter = 1

    Repeater {
        model: root.counter > 0 ? 100 : 0

        Rectangle {
            id: piece
            required property int index
            readonly property bool leftCannon: index < 50
            readonly property real seed: Math.sin(index * 12.9898) * 43758.5453 - Math.floor(Math.sin(index * 12.9898) * 43758.5453)
            readonly property real seed2: Math.sin(index * 78.233) * 12345.678 - Math.floor(Math.sin(index * 78.233) * 12345.678)
            readonly property real size: root.width * 0.03

            width: size
            height: leftCannon ? size * 0.5 : size
            radius: leftCannon ? 1 : size / 2
            color: root.colors.length > 0 ? root.colors[index % root.colors.length] : "#eede88"
            x: leftCannon ? 0 : root.width - size
            y: root.height

            ParallelAnimation {
                running: true
                NumberAnimation {
                    target: piece; property: "x"
                    to: piece.leftCannon ? root.width * (0.1 + piece.seed * 0.7) : root.width * (0.2 + piece.seed * 0.7)
                    duration: 2600; easing.type: Easing.OutQuad
                }
                SequentialAnimation {
                    NumberAnimation {
                        target: piece; property: "y"
                        to: root.height * (0.05 + piece.seed2 * 0.4)
                        duration: 900; easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        target: piece; property: "y"
                        to: root.height + 40
                        duration: 2200 + piece.seed * 900; easing.type: Easing.InQuad
                    }
                }
                NumberAnimation {
                    target: piece; property: "rotation"
                    to: (piece.seed - 0.5) * 1440
                    duration: 3100
                }
            }
        }
    }
}
