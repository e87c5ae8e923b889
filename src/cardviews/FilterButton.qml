import QtQuick
import Zorv.Ui

// One square button of the filter bar: its icon while the filter is free, the chosen value (a
// label, a rating or a picture) while it is set.
Item {
    id: root

    property string icon: ""
    property string name: ""
    property string image: ""       // an art image name
    property string imageSource: "" // a picture's source (a card kind's look)
    property bool chosen: false
    property real iconSize: 0.5
    signal clicked

    readonly property real side: Math.min(width, height)
    readonly property bool lit: chosen || area.pressed

    Item {
        id: face

        anchors.centerIn: parent
        width: root.side
        height: root.side
        clip: true

        CardMark {
            anchors.fill: parent
            name: root.lit ? "filter_on" : "filter_off"
        }

        Image {
            anchors.centerIn: parent
            visible: root.chosen && (root.image.length > 0 || root.imageSource.length > 0)
            width: 0.6 * root.side
            height: width
            source: !visible ? "" : root.image.length > 0 ? "image://art/" + root.image : root.imageSource
            fillMode: Image.Stretch
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
        }
        Text {
            anchors.centerIn: parent
            visible: root.chosen && root.image.length === 0 && root.imageSource.length === 0
            width: 0.7 * root.side
            height: root.side
            text: root.name
            color: "black"
            font: Fonts.dinRegular(Math.max(1, root.side / 3))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        CardMark {
            anchors.centerIn: parent
            visible: !root.chosen
            name: root.icon
            width: root.iconSize * root.side
            height: width
            opacity: area.pressed ? 0.7 : 1
        }
    }

    MouseArea {
        id: area
        anchors.fill: face
        onClicked: root.clicked()
    }
}
