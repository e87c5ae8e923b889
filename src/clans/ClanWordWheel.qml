import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui

// One wheel of a clan picker: its rows are the words, each tagged with its index. It turns by a
// drag or a flick, by a tap on a row above or below the middle one, and by the mouse wheel, one
// row a notch; `picked` tells the row the player brought to the middle.
Tumbler {
    id: root

    property var words: []
    property int index: 0
    signal picked(int index)

    clip: true
    model: root.words
    visibleItemCount: 3
    // The wheel stands at the opener's row before its turns count: the model setting it to the
    // first row is no choice of the player's.
    property bool ready: false
    Component.onCompleted: {
        root.currentIndex = root.index
        root.ready = true
    }
    onIndexChanged: if (root.currentIndex !== root.index) root.currentIndex = root.index
    onCurrentIndexChanged: if (root.ready && root.currentIndex !== root.index) root.picked(root.currentIndex)

    WheelHandler {
        onWheel: event => {
            if (event.angleDelta.y === 0) return
            const step = event.angleDelta.y < 0 ? 1 : -1
            const next = root.currentIndex + step
            // A wheel that turns round goes from the last row on to the first.
            root.picked(root.wrap ? (next + root.count) % root.count : Math.max(0, Math.min(root.count - 1, next)))
        }
    }
    // The band of the middle row: the word standing in it is the choice.
    background: Item {
        Rectangle {
            objectName: "wheelChoiceBand"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: parent.height / root.visibleItemCount
            radius: 6
            color: "#33ffffff"
        }
    }
    delegate: Text {
        id: row
        required property string modelData
        required property int index
        objectName: "wheelRow_" + row.index
        // Across the whole wheel, centred, the rows away from the middle fading.
        width: root.availableWidth
        opacity: 1.0 - Math.min(0.7, Math.abs(row.Tumbler.displacement) * 0.6)
        text: row.modelData
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Fonts.dinRegular(20)
        color: "white"
        // A tap brings the row to the middle; a drag past the threshold stays the wheel's.
        TapHandler {
            onTapped: root.picked(row.index)
        }
    }
}
