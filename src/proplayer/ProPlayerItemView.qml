import QtQuick
import Zorv.Base
import Zorv.Ui

// One part in a square tile: its picture and its bonuses. A chosen tile is lit and its picture
// pulses; an empty tile is the frame alone. Taps belong to the screen.
Item {
    id: root

    // {present, image, bonusText}, as the screen models give it.
    property var part: ({present: false})
    property bool chosen: false
    property bool suggested: false
    signal tapped

    readonly property bool hasPart: root.part !== undefined && root.part !== null && root.part.present === true

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 10
        color: root.chosen ? "#90f3e9d9" : "#7ea4a4a4"
        border.width: 1
        border.color: "#000000"
        clip: true

        Image {
            id: picture
            objectName: "itemPicture"
            visible: root.hasPart
            width: 0.64 * root.height
            height: width
            anchors.horizontalCenter: parent.horizontalCenter
            y: (root.height - height - label.height) / 3
            source: root.hasPart && root.part.image ? "image://art/" + root.part.image : ""
            sourceSize.width: Math.ceil(width) * 2
            sourceSize.height: Math.ceil(height) * 2
            fillMode: Image.PreserveAspectFit

            SequentialAnimation on opacity {
                running: root.chosen && root.hasPart
                loops: Animation.Infinite
                alwaysRunToEnd: false
                NumberAnimation { from: 0.01; to: 1; duration: 700; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 1; to: 0.01; duration: 700; easing.type: Easing.InOutQuad }
                onRunningChanged: if (!running) picture.opacity = 1
            }
        }

        ShadowText {
            id: label
            visible: root.hasPart
            width: root.width
            height: 0.2 * root.height
            y: picture.y + picture.height + (root.height - picture.y - picture.height - height) / 2
            leftPadding: 0.05 * root.width
            rightPadding: 0.05 * root.width
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 4
            font.family: "DINPro-CondensedBold"
            font.pixelSize: Math.max(1, 0.15 * root.height)
            maximumLineCount: 1
            text: root.hasPart && root.part.bonusText ? root.part.bonusText : ""
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
