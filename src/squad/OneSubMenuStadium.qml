import QtQuick
import Zorv.Ui

// A tile with a picture padded by a share of the tile's height and a fixed number of points.
SubMenuButtonStyle {
    id: root

    property string img: ""
    property real paddingPercent: 0
    property real imageHorizontalPadding: 0
    property Component destinationView: null

    signal activated(Component destination)

    overlayPercent: 1.0
    // The face draws its own caption; the style's centred label stays unseen.
    upColor: "transparent"
    heldColor: "transparent"
    onClicked: activated(destinationView)

    Column {
        width: root.tileW
        height: root.tileH
        Item { width: 1; height: root.tileH * 0.05 }
        SubMenuPicture {
            x: root.imageHorizontalPadding
            width: root.tileW - 2 * root.imageHorizontalPadding
            height: root.tileH * (0.675 - 2 * root.paddingPercent)
            img: root.img
        }
        Item { width: 1; height: root.tileH * 2 * root.paddingPercent }
        SubMenuCaption {
            width: root.tileW
            height: root.tileH * 0.25
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            bold: false
            pixelSize: root.tileH * 0.18
        }
        Item { width: 1; height: root.tileH * 0.025 }
    }
}
