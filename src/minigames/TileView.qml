import QtQuick
import Zorv.Ui
import Zorv.Minigames

// One cell of the 2048 board: the dark empty cell, or a tile's card picture.
Item {
    id: root

    property var number: undefined
    property real fontProportionalWidth: 1
    readonly property bool empty: root.number === undefined || root.number === null

    Rectangle {
        anchors.fill: parent
        visible: root.empty
        color: Colors.fromHex("#434452")
        radius: root.width / 9
    }
    TilePicture {
        id: picture
        anchors.centerIn: parent
        visible: !root.empty
        width: parent.width / root.fontProportionalWidth
        height: width
        name: root.empty ? "" : Tile2048.imageOf(root.number)
        // Enters with a fade and a scale from 0.2.
        scale: 1
        Component.onCompleted: if (!root.empty) appear.start()
        ParallelAnimation {
            id: appear
            NumberAnimation { target: picture; property: "scale"; from: 0.2; to: 1; duration: 400; easing.type: Easing.OutBack }
            NumberAnimation { target: picture; property: "opacity"; from: 0; to: 1; duration: 300 }
        }
    }
}
