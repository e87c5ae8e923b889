import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Squad
import Zorv.Matchview

// The opponent before kick-off: title, badge, name and the eleven on the pitch.
Item {
    id: root

    // name, badge, cards (eleven) and places (x, y fractions) of the opponent.
    property var team: ({})
    // Room kept free below the eleven (for the buttons a screen puts over the bottom).
    property real bottomInset: 20

    PitchBackground {
        anchors.fill: parent
    }
    Column {
        id: heading
        y: 60
        width: root.width
        spacing: 8
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.text("Opponent")
            textFormat: Text.PlainText
            color: "white"
            font: Fonts.dinRegular(20)
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50
            height: 50
            fillMode: Image.PreserveAspectFit
            source: root.team.badge ? "image://art/" + root.team.badge : ""
        }
        Text {
            objectName: "opponentTeamName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.team.name ?? ""
            textFormat: Text.PlainText
            color: "white"
            font: Fonts.dinRegular(25)
        }
    }
    Item {
        id: field
        anchors.top: heading.bottom
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.bottomInset
        width: root.width
        readonly property real cardHeight: Math.min(height / 5.2, width / 5.5 * 109 / 100)
        Repeater {
            model: root.team.cards ?? []
            Item {
                id: place
                required property var modelData
                required property int index
                objectName: "opponentCard_" + index
                readonly property var spot: (root.team.places ?? [])[index] ?? ({ x: 0.5, y: 0.5 })
                width: field.cardHeight * 100 / 109
                height: field.cardHeight
                x: spot.x * field.width - width / 2
                y: spot.y * (field.height - height)
                SBCardView {
                    anchors.fill: parent
                    filled: place.modelData.name !== undefined
                    emptyCardIcon: "empty_card_draft"
                    name: place.modelData.name ?? ""
                    overall: place.modelData.overall ?? 0
                    position: place.modelData.position ?? ""
                    look: place.modelData.look ?? "gold"
                }
            }
        }
    }
}
