import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews

// The choice list of an open filter button, in place of the card grid: one progress tile per
// entry with how many of its catalogue cards the player owns (have/all); entries without counts
// (the sort types, the card database's lists) are plain captioned tiles. A tap chooses the entry.
// choices: [{value, label, image?, have?, all?, name?, display?}]
Rectangle {
    id: root

    property string which: "none"
    property var choices: []
    property int columns: 4
    signal chosen(var value)

    color: "#141b25"

    Text {
        id: title
        x: 12
        y: 8
        text: L10n.text("choose_" + root.which)
        color: "white"
        font: Fonts.dinBold(18)
    }

    GridView {
        id: grid

        objectName: "chooserList"
        anchors.top: title.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        cellWidth: width / root.columns
        // Counted choices are cells of 100:109; plain captioned tiles keep their taller shape.
        cellHeight: root.choices.length > 0 && root.choices[0].all !== undefined ? cellWidth * 1.09 : cellWidth * 1.45
        model: root.choices
        cacheBuffer: 400
        delegate: Item {
            id: cell

            required property var modelData
            required property int index
            readonly property bool counted: cell.modelData.all !== undefined
            width: grid.cellWidth
            height: grid.cellHeight

            // Counted entries in the look of their list: flags for nations, a label for ratings
            // and positions, a picture for card kinds, leagues and clubs.
            readonly property var progressItem: ({ have: cell.modelData.have || 0, all: cell.modelData.all || 0,
                                                   image: cell.modelData.image || "",
                                                   value: cell.modelData.display || cell.modelData.label || "",
                                                   name: cell.modelData.label || "" })
            Loader {
                active: cell.counted
                x: parent.width * 0.04
                y: parent.height * 0.04
                width: parent.width * 0.92
                height: parent.height * 0.92
                sourceComponent: root.which === "nation" ? flagCell
                               : (root.which === "overall" || root.which === "position") ? textCell : imageCell
            }
            Component {
                id: flagCell
                FilterFlagItemView { objectName: "flagCell" + cell.index; progressItem: cell.progressItem }
            }
            Component {
                id: textCell
                FilterTextItemView { objectName: "textCell" + cell.index; progressItem: cell.progressItem }
            }
            Component {
                id: imageCell
                FilterImageItemView { objectName: "imageCell" + cell.index; progressItem: cell.progressItem }
            }
            Rectangle {
                visible: !cell.counted
                anchors.fill: parent
                anchors.margins: 5
                radius: 10
                color: cell.index % 2 === 0 ? "#1b2431" : "#172029"
                Image {
                    id: picture
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height * 0.12
                    width: parent.width * 0.6
                    height: cell.modelData.image ? width : 0
                    source: !cell.counted && cell.modelData.image ? cell.modelData.image : ""
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: 96
                    sourceSize.height: 96
                    asynchronous: true
                }
                Text {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 4
                    anchors.top: cell.modelData.image ? picture.bottom : parent.top
                    anchors.bottom: parent.bottom
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: cell.modelData.label
                    color: "white"
                    font: Fonts.dinRegular(15)
                }
            }
            MouseArea {
                objectName: "choice" + cell.index
                anchors.fill: parent
                onClicked: root.chosen(cell.modelData.value)
            }
        }
    }
}
