import QtQuick
import Zorv.Draft

// One prize ball of the ladder: lit when it is the next match's, over its shadow.
Item {
    id: root

    property string img: "win0"
    property real starWidth: 20
    property real ballSize: 0.5
    property bool showLight: false

    height: 9 * starWidth

    readonly property real ballWidth: Math.min(width, height * 0.6) * ballSize

    Image {
        objectName: "light"
        visible: root.showLight
        source: "image://art/light_draft"
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
        width: root.width
        height: root.height * 0.75
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Image {
        id: ball
        objectName: "ballPicture"
        source: "image://art/" + root.img
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
        width: root.ballWidth
        height: root.ballWidth
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.75 - height
    }
    Image {
        source: "image://art/shadow"
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
        width: root.ballWidth
        height: root.ballWidth * 0.2
        anchors.horizontalCenter: parent.horizontalCenter
        y: ball.y + ball.height - height * 0.3
        z: -1
    }
}
