import QtQuick
import Zorv.Ui

// The empty slot drawn in code: a card outline with a plus ("empty_card", "empty_card_draft").
Item {
    id: root

    property string icon: "empty_card"

    Rectangle {
        anchors.fill: parent
        radius: width * 0.12
        color: root.icon === "empty_card_draft" ? "#33108ffa" : "#40000000"
        border.color: "#b0ffffff"
        border.width: Math.max(1, width * 0.02)
    }
    Text {
        anchors.centerIn: parent
        text: "+"
        color: "#e0ffffff"
        font: Fonts.dinBold(root.height * 0.4)
    }
}
