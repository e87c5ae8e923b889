import QtQuick

// The game's spinner while the backend is being reached: the art's "loading_0" to "loading_18"
// frames in a loop, one every 0.06 s, as the kit's own spinner plays them (this module sits below
// the kit, so it plays the frames itself).
Item {
    id: root

    property bool running: true
    property int index: 0

    implicitWidth: 50
    implicitHeight: 50
    visible: root.running

    Timer {
        interval: 60
        repeat: true
        running: root.running && root.visible
        onTriggered: root.index = (root.index + 1) % 19
    }

    Image {
        objectName: "spinnerFrame"
        anchors.fill: parent
        source: "image://art/loading_" + root.index
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
        smooth: true
    }
}
