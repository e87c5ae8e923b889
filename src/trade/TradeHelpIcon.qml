import QtQuick

// The help mark beside a caption, the art's "help_icon"; a tap opens the explanation.
Image {
    id: root

    signal tapped

    width: 35
    height: 35
    fillMode: Image.PreserveAspectFit
    source: "image://art/help_icon"

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
