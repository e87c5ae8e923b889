pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Cards

// Every card kind as a small tile in its look's colours: the review sheet of the looks. With an
// image provider name set ("art"), each tile shows the kind's mini-card background as well.
Item {
    id: root

    property string imageProvider: ""
    property int columns: 6

    Rectangle {
        anchors.fill: parent
        color: "#101418"
    }

    GridView {
        id: grid
        anchors.fill: parent
        anchors.margins: 4
        cellWidth: Math.floor(width / root.columns)
        cellHeight: cellWidth * 1.45
        interactive: true
        model: CardLooksModel {}

        delegate: Item {
            id: tile

            required property string rawValue
            required property string name
            required property string nameColor
            required property string overallAndPositionColor
            required property string miniCardImage
            required property string bannerColor
            required property string bannerTextColor
            required property bool hasOwnLook

            width: grid.cellWidth
            height: grid.cellHeight

            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: 4
                color: tile.bannerColor
                border.width: tile.hasOwnLook ? 0 : 2
                border.color: "#ff00ff"

                Image {
                    anchors.fill: parent
                    anchors.margins: 2
                    visible: root.imageProvider.length > 0
                    source: visible ? "image://" + root.imageProvider + "/" + tile.miniCardImage : ""
                    fillMode: Image.PreserveAspectFit
                    asynchronous: false
                }

                Text {
                    anchors.centerIn: parent
                    text: "88"
                    color: tile.overallAndPositionColor
                    font.pixelSize: parent.width * 0.28
                    font.bold: true
                }

                Column {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 3

                    Text {
                        width: parent.width
                        text: tile.name.trim()
                        color: tile.bannerTextColor
                        font.pixelSize: 8
                        font.bold: true
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Text {
                        width: parent.width
                        text: tile.rawValue
                        color: tile.nameColor
                        font.pixelSize: 6
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }
}
