import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Sbc

// The owned cards offered for one slot of a challenge: a name search, the chips of the slot's
// position and the challenge's preset (a tap switches one off or on), and the cards, best first.
StdNavigationBar {
    id: root

    required property SBCCardPickerModel picker

    signal picked(int row)

    title: L10n.text("sbc_pick_card", "LocalizableSBC")

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        TextField {
            width: parent.width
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

        Flow {
            id: chips
            width: parent.width
            spacing: 6
            Repeater {
                model: root.picker.chips
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    objectName: "chip_" + modelData.key
                    width: chipText.implicitWidth + 24
                    height: 28
                    radius: 14
                    color: chip.modelData.on ? "#2f7d3a" : "#383846"
                    border.color: chip.modelData.on ? "#08f35c" : "#5a5a6a"
                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        text: (chip.modelData.on ? "✓ " : "") + chip.modelData.label
                        color: "white"
                        font: Fonts.dinRegular(14)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.picker.toggleChip(chip.modelData.key)
                    }
                }
            }
        }

        Text {
            visible: root.picker.count === 0
            width: parent.width
            wrapMode: Text.WordWrap
            text: L10n.text("sbc_no_owned_cards", "LocalizableSBC")
            color: "white"
            font: Fonts.dinRegular(16)
        }

        GridView {
            id: grid
            width: parent.width
            height: parent.height - y
            cellWidth: width / 4
            cellHeight: cellWidth * 1.2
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
