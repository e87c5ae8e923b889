import QtQuick
import Zorv.Base
import Zorv.Ui

// One nation or league tile of the draft summary: its picture, name and how many players it gives.
Item {
    id: root

    property string img: ""
    property string title: ""
    property int count: 0

    Column {
        anchors.centerIn: parent
        width: root.width
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.height * 0.6
            height: root.height * 0.6
            source: root.img
            sourceSize.width: 128
            sourceSize.height: 128
            fillMode: Image.Stretch
        }
        Item {
            width: root.width
            height: root.height * 0.15
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.title.toUpperCase()
                textFormat: Text.PlainText
                font: Fonts.dinRegular(Math.max(1, root.height * 0.08))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 4
                color: "black"
            }
        }
        Text {
            objectName: "mostPlayersCount"
            width: root.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.formatCount("draft_players_count", root.count).toUpperCase()
            textFormat: Text.PlainText
            font: Fonts.dinRegular(Math.max(1, root.height * 0.08))
            color: "black"
        }
    }
}
