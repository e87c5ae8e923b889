import QtQuick
import Zorv.Ui

// The game's spinner: frames 0 to `amount` played in a loop, one every 0.06 s, while shown. Give
// it a square size.
Item {
    id: root

    property string imagePrefix: "loading_"
    property int amount: 18
    property int index: 0

    implicitWidth: 50
    implicitHeight: 50

    Timer {
        interval: 60
        repeat: true
        running: root.visible
        onTriggered: root.index = KitRules.nextSpinnerFrame(root.index, root.amount)
    }

    // The frame's picture by its name, as the art paints every frame of the loop.
    Image {
        objectName: "spinnerFrame"
        anchors.fill: parent
        source: "image://art/" + root.imagePrefix + root.index
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
        smooth: true
    }
}
