import QtQuick
import Zorv.Ui

// The count bubble in a collection cell's corner, drawn in the space of that cell.
Item {
    id: root

    property int count: 0
    property size size: Qt.size(width, height)

    CardMark {
        id: bubble
        name: "num_circle"
        width: 0.19 * root.size.width
        height: width
        x: 0.905 * root.size.width - width / 2
        y: 0.2 * root.size.height - height / 2
    }
    Text {
        anchors.centerIn: bubble
        width: bubble.width * 0.8
        height: bubble.height * 0.8
        text: String(root.count)
        color: "#ffffff"
        font: Fonts.dinRegular(Math.max(1, 0.13 * root.size.width))
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
