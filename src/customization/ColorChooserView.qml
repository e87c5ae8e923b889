import QtQuick
import Zorv.Ui

// A labelled colour swatch; callers attach the tap.
Column {
    id: root

    property string text: ""
    property color color: "white"
    signal tapped

    padding: 5
    spacing: 2

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 30
        height: 30
        color: root.color
        border.color: "#60000000"
        MouseArea {
            anchors.fill: parent
            onClicked: root.tapped()
        }
    }
    ShadowText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.text.toUpperCase()
        font: Fonts.dinBold(10)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 1
    }
}
