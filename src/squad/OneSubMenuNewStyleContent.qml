import QtQuick
import Zorv.Ui

// A tile around the caller's own content (a live drawing in place of a picture).
SubMenuButtonStyle {
    id: root

    property bool withPadding: true
    property Component contentView: null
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
        Loader {
            width: root.tileW
            height: root.tileH * 0.675
            sourceComponent: root.contentView
        }
        SubMenuCaption {
            width: root.tileW
            height: root.tileH * 0.25
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            bold: false
            pixelSize: root.tileH * 0.18
        }
    }
}
