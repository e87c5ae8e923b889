import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Squad

// The card list of one slot: owned or catalogue cards of the slot's position, best first.
StdNavigationBar {
    id: root

    required property CardPickerModel picker
    property int slot: -1

    signal picked(int row)

    // The slot's own position as the list opened, kept while it shows every position.
    property string slotPositionAtOpen: ""
    property bool allPositions: false

    title: root.slotPositionAtOpen !== "" ? L10n.text("pos_" + root.slotPositionAtOpen.toLowerCase()) : ""

    Component.onCompleted: slotPositionAtOpen = root.picker.position

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        Row {
            width: parent.width
            spacing: 8

            TextField {
                id: search
                width: parent.width - (positionsButton.visible ? positionsButton.width + 8 : 0)
                height: 36
                placeholderText: L10n.text("search_player")
                placeholderTextColor: "#9a9aa8"
                color: "white"
                font: Fonts.dinRegular(16)
                background: Rectangle {
                    radius: 8
                    color: "#383846"
                }
                onTextEdited: root.picker.cardName = text
            }
            // A starter slot lists its own position first; a player may put anyone there.
            StdButtonTightStyle {
                id: positionsButton
                objectName: "allPositionsButton"
                visible: root.slotPositionAtOpen !== ""
                anchors.verticalCenter: search.verticalCenter
                text: L10n.text(root.allPositions ? "pos_" + root.slotPositionAtOpen.toLowerCase() : "all_positions")
                onClicked: {
                    root.allPositions = !root.allPositions;
                    root.picker.position = root.allPositions ? "" : root.slotPositionAtOpen;
                    root.picker.reload();
                }
            }
        }
        Text {
            visible: root.picker.count === 0
            text: L10n.text("no_cards_for_position")
            color: "white"
            font: Fonts.dinRegular(16)
        }
        GridView {
            id: grid
            width: parent.width
            height: parent.height - y
            cellWidth: width / 4
            cellHeight: cellWidth * 1.15
            clip: true
            model: root.picker
            ScrollIndicator.vertical: ScrollIndicator {}
            // Each tile draws its card as every other card list does; the faces are read once
            // per row by the model, and scrolled-out tiles are reused.
            reuseItems: true
            cacheBuffer: cellHeight * 2
            delegate: Item {
                id: cell
                required property int index
                required property var face
                objectName: "pickerTile" + index
                width: grid.cellWidth
                height: grid.cellHeight
                CardSBView {
                    objectName: "pickerCard"
                    anchors.centerIn: parent
                    width: parent.width * 0.9
                    height: width * 1.09
                    face: cell.face
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.picked(cell.index)
                }
            }
        }
    }
}
