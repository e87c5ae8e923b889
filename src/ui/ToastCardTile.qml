import QtQuick
import Zorv.Ui

// A simple card tile for the news toasts: rating, position and name on a card-shaped panel whose
// colour follows the card kind. Shows nothing for an absent card.
Item {
    id: root

    property var card: null   // a toastCard, or null

    readonly property bool present: card !== null && card !== undefined && card.present === true
    readonly property string kind: present ? String(card.cardKind).toUpperCase() : ""
    readonly property color tint: kind.indexOf("ICON") >= 0 ? "#e9dcb0"
                                  : kind.indexOf("TOTW") >= 0 || kind.indexOf("INFORM") >= 0 ? "#2b2b30"
                                  : kind.indexOf("HERO") >= 0 ? "#6c3bd1"
                                  : kind.indexOf("SILVER") >= 0 ? "#b9c0c7"
                                  : kind.indexOf("BRONZE") >= 0 ? "#b07a4d" : "#e6c55a"
    readonly property color ink: Qt.colorEqual(tint, "#2b2b30") || Qt.colorEqual(tint, "#6c3bd1") ? "#f3e6b0" : "#1d1d24"

    width: height * 100 / 109
    visible: present

    Rectangle {
        anchors.fill: parent
        radius: width * 0.12
        color: root.tint
        border.color: Qt.darker(root.tint, 1.4)
        border.width: 2

        Column {
            x: parent.width * 0.1
            y: parent.height * 0.08
            spacing: 0

            Text {
                text: root.present ? String(root.card.overall) : ""
                textFormat: Text.PlainText
                color: root.ink
                font: Fonts.dinBold(Math.max(1, root.height * 0.24))
            }
            Text {
                text: root.present ? root.card.position : ""
                textFormat: Text.PlainText
                color: root.ink
                font: Fonts.dinRegular(Math.max(1, root.height * 0.13))
            }
        }

        Text {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.08
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.present ? root.card.name : ""
            textFormat: Text.PlainText
            color: root.ink
            font: Fonts.dinBold(Math.max(1, root.height * 0.13))
        }
    }
}
