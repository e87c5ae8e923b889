import QtQuick

// A turning tile: the front while face down, the back while face up. A change of `showBack` turns
// it about its vertical axis with perspective in 0.8 s; the faces swap as the turn passes edge-on,
// and the tile is never drawn exactly edge-on (90 degrees is drawn as 90.1).
Item {
    id: root

    property Component front
    property Component back
    property bool showBack: false
    property var tapAction: null
    property real angle: showBack ? 180 : 0
    readonly property bool flipped: angle >= 90 && angle < 270

    Behavior on angle { NumberAnimation { duration: 800; easing.type: Easing.Linear } }

    Item {
        id: faces
        anchors.fill: parent

        Loader {
            anchors.fill: parent
            sourceComponent: root.front
            opacity: root.flipped ? 0 : 1
        }
        Loader {
            anchors.fill: parent
            sourceComponent: root.back
            opacity: root.flipped ? 1 : 0
        }

        transform: Rotation {
            origin.x: faces.width / 2
            origin.y: faces.height / 2
            axis { x: 0; y: 1; z: 0 }
            // The back face is never drawn mirrored.
            readonly property real a: root.flipped ? root.angle - 180 : root.angle
            angle: Math.abs(a) === 90 ? Math.sign(a) * 90.1 : a
        }
    }
    TapHandler {
        enabled: root.tapAction !== null
        // The property holds a callback; Qt 6.4's qmllint cannot tell a var from a method.
        onTapped: if (root.tapAction) root.tapAction() // qmllint disable type
    }
}
