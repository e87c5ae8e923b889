import QtQuick
import Zorv.Ui

// One clan of a list: its badge, name and members.
Rectangle {
    id: root

    property var entry: ({})
    signal tapped

    radius: 8
    color: "#22344a"

    Row {
        anchors.fill: parent
        anchors.leftMargin: 10
        spacing: 10
        CustomBadgeView {
            anchors.verticalCenter: parent.verticalCenter
            width: root.height * 0.8
            height: width
            badge1: root.entry.badge1 || 0
            badge2: root.entry.badge2 || 0
            badge3: root.entry.badge3 || 0
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            ShadowText {
                text: String(root.entry.name || "").toUpperCase()
                font: Fonts.dinBold(18)
                color: "white"
            }
            Text {
                text: root.entry.members || ""
                font: Fonts.dinRegular(15)
                color: "#c9d6e3"
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
