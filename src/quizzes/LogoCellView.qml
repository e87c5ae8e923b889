import QtQuick
import Zorv.Base
import Zorv.Ui

// One logo of a level: the badge, under its scratch mask until solved, with a tick once solved.
Rectangle {
    id: root

    property string image: ""
    property string mask: ""
    property bool solved: false

    radius: 8
    color: solved ? "#1f3a28" : "#1c2326"
    border.color: solved ? "#3fbf5f" : "#3a4045"
    border.width: 2

    Image {
        id: badge
        anchors.centerIn: parent
        width: parent.width * 0.78
        height: width
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 128
        sourceSize.height: 128
        source: root.image ? "image://art/" + root.image : ""
    }
    ScratchMaskView {
        objectName: "mask"
        visible: !root.solved
        anchors.fill: badge
        logo: root.image
        mask: root.mask
    }
    ShadowText {
        visible: root.solved
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4
        text: "\u2713"
        font: Fonts.dinBold(Math.max(1, root.height * 0.22))
        color: "#3fbf5f"
    }
}
