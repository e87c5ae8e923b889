import QtQuick
import Zorv.Base
import Zorv.Ui

// One nation or league tile of the draft summary: its picture, name and how many players it gives.
Item {
    id: root

    property string img: ""
    property string title: ""
    property int count: 0
    // The words' size; a small tile (the ranked result card's) asks for a size that still reads.
    property real textSize: Math.max(1, root.height * 0.08)
    property real imageShare: 0.6
    property real titleHeight: root.height * 0.15

    Column {
        anchors.centerIn: parent
        width: root.width
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.height * root.imageShare
            height: root.height * root.imageShare
            source: root.img
            sourceSize.width: 128
            sourceSize.height: 128
            fillMode: Image.Stretch
        }
        Item {
            width: root.width
            height: root.titleHeight
            // A long name breaks onto a second line before it shrinks, and never below a size
            // that reads.
            Text {
                objectName: "mostPlayersTitle"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.title.toUpperCase()
                textFormat: Text.PlainText
                font: Fonts.dinRegular(root.textSize)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                fontSizeMode: Text.Fit
                minimumPixelSize: Math.max(1, Math.round(root.textSize * 0.7))
                color: "black"
            }
        }
        Text {
            objectName: "mostPlayersCount"
            width: root.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.formatCount("draft_players_count", root.count).toUpperCase()
            textFormat: Text.PlainText
            font: Fonts.dinRegular(root.textSize)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, Math.round(root.textSize * 0.7))
            color: "black"
        }
    }
}
