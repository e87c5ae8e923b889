import QtQuick
import Zorv.Ui
import Zorv.Matchview

// One event row: the first team's on the left (with a second card for an assist), the minute in
// the middle, the second team's on the right.
Item {
    id: root

    property int minute: 0
    property bool forFirstTeam: true
    property string icon: ""
    property var player: ({})
    property var player2: ({})

    Row {
        id: left
        width: root.width * 0.45
        height: root.height
        layoutDirection: Qt.RightToLeft
        visible: root.forFirstTeam
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: root.height * 0.5
            height: root.height * 0.5
            // An event without a picture (a missed chance) shows none.
            source: root.icon ? "image://art/" + root.icon : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        MatchCardView {
            height: root.height
            card: root.player
        }
        MatchCardView {
            anchors.verticalCenter: parent.verticalCenter
            height: root.height * 0.8
            visible: root.player2.name !== undefined
            card: root.player2
        }
    }
    Text {
        x: root.width * 0.45
        width: root.width * 0.1
        height: root.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.minute + "'"
        textFormat: Text.PlainText
        color: "white"
        font: Fonts.dinRegular(Math.max(1, root.height * 0.25))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 4
    }
    Row {
        x: root.width * 0.55
        width: root.width * 0.45
        height: root.height
        visible: !root.forFirstTeam
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: root.height * 0.5
            height: root.height * 0.5
            // An event without a picture (a missed chance) shows none.
            source: root.icon ? "image://art/" + root.icon : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        MatchCardView {
            height: root.height
            card: root.player
        }
    }
}
