import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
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
            delegate: Item {
                id: cell
                required property int index
                required property string name
                required property int overall
                required property string position
                required property string look
                width: grid.cellWidth
                height: grid.cellHeight
                SBCardView {
                    anchors.centerIn: parent
                    width: parent.width * 0.9
                    height: width / 0.9174311926605505
                    filled: true
                    name: cell.name
                    overall: cell.overall
                    position: cell.position
                    look: cell.look
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.picked(cell.index)
                }
            }
        }
    }
}
