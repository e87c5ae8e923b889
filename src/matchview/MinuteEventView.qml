import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Matchview

// The single-event panel: a title band, then the side's badge and name with the player's card
// and the event's icon, or the score for half time and the final whistle.
Item {
    id: root

    // The values the match model publishes for its current event (eventInfo).
    property var info: ({})

    Rectangle {
        id: title
        width: root.width
        height: root.height * 0.13
        color: Colors.fromHex("#0b171c")
        Text {
            objectName: "panelTitle"
            anchors.centerIn: parent
            width: parent.width - 10
            horizontalAlignment: Text.AlignHCenter
            text: (root.info.titleIsKey ? L10n.text(root.info.title ?? "") : (root.info.title ?? "")).toUpperCase()
            textFormat: Text.PlainText
            color: "white"
            font: Fonts.dinRegular(Math.max(1, root.height * 0.05))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 4
        }
    }
    Rectangle {
        id: body
        anchors.top: title.bottom
        width: root.width
        height: root.height * 0.87
        color: Colors.fromHex("#242b30")

        Text {
            objectName: "panelScore"
            visible: root.info.scorePanel === true
            anchors.centerIn: parent
            text: root.info.score ?? ""
            textFormat: Text.PlainText
            color: "white"
            font: Fonts.dinRegular(Math.max(1, root.height * 0.2))
        }
        Item {
            visible: root.info.scorePanel !== true
            anchors.fill: parent
            Row {
                id: teamLine
                x: 5
                y: 10
                width: parent.width - 10
                height: root.height * 0.13 - 10
                spacing: 8
                layoutDirection: root.info.forFirstTeam === false ? Qt.RightToLeft : Qt.LeftToRight
                Image {
                    height: parent.height
                    width: height
                    fillMode: Image.PreserveAspectFit
                    source: root.info.badge ? "image://art/" + root.info.badge : ""
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: (root.info.teamName ?? "").toUpperCase()
                    textFormat: Text.PlainText
                    color: "white"
                    font: Fonts.dinRegular(Math.max(1, root.height * 0.05))
                }
            }
            Row {
                anchors.top: teamLine.bottom
                anchors.topMargin: root.height * 0.06
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: root.width * 0.12
                layoutDirection: root.info.forFirstTeam === false ? Qt.RightToLeft : Qt.LeftToRight
                MatchCardView {
                    height: root.height * 0.55
                    card: root.info.player ?? ({})
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.height * 0.2
                    height: root.height * 0.2
                    source: root.info.icon ? "image://art/" + root.info.icon : ""
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: Math.round(width)
                    sourceSize.height: Math.round(height)
                }
            }
        }
    }
}
