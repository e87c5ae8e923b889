import QtQuick
import Zorv.Base
import Zorv.Ui

// The round help mark beside a caption; a tap opens the explanation.
Rectangle {
    id: root

    signal tapped

    width: 35
    height: 35
    radius: width / 2
    color: "#40ffffff"
    border.color: "#ffffff"
    border.width: 2

    ShadowText {
        anchors.centerIn: parent
        text: "?"
        font: Fonts.dinBold(root.height * 0.6)
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
