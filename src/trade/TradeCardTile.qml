import QtQuick
import Zorv.Base
import Zorv.Ui

// One card of an offer or of the chooser: rating, position and name on a gold plate, with the
// other trader's reaction in its corner.
Rectangle {
    id: root

    required property var card
    property string emoji: ""

    signal tapped

    width: 64
    height: 88
    radius: 6
    gradient: Gradient {
        GradientStop { position: 0; color: root.card.overall >= 85 ? "#f3d77a" : "#d9c27a" }
        GradientStop { position: 1; color: root.card.overall >= 85 ? "#b08a2e" : "#9c8848" }
    }
    border.color: "#fff3c4"
    border.width: 1

    Column {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 2
        Text {
            text: root.card.overall
            color: "#2b2110"
            font: Fonts.dinBold(22)
        }
        Text {
            text: root.card.position
            color: "#2b2110"
            font: Fonts.dinRegular(11)
        }
        Item { width: 1; height: 14 }
        Text {
            width: parent.width
            text: root.card.name
            textFormat: Text.PlainText
            color: "#2b2110"
            font: Fonts.dinBold(11)
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Rectangle {
        visible: root.emoji !== ""
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -6
        width: 22
        height: 22
        radius: 11
        color: root.emoji === "sad" ? "#d44833" : "#3aa655"
        Text {
            anchors.centerIn: parent
            text: root.emoji === "sad" ? "\u2193" : "\u2191"
            color: "#ffffff"
            font: Fonts.dinBold(14)
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
