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

    title: root.picker.position !== "" ? L10n.text("pos_" + root.picker.position.toLowerCase()) : ""

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        TextField {
            id: search
            width: parent.width
            height: 36
            placeholderText: L10n.text("search_player")
            color: "white"
            font: Fonts.dinRegular(16)
            background: Rectangle {
                radius: 8
                color: "#383846"
            }
            onTextEdited: root.picker.cardName = text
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
