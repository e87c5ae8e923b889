import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// The emoji picker of the message overlay: the game's catalogue in a grid, and a field for any
// other emoji. Every choice is reported, the same emoji twice as well.
Column {
    id: root

    property var catalogue: []
    signal chosen(string emoji)

    objectName: "emojiPicker"
    spacing: 8
    padding: 10

    GridView {
        id: grid
        objectName: "emojiGrid"
        width: root.width - 2 * root.padding
        height: 220
        clip: true
        cellWidth: width / 8
        cellHeight: 44
        model: root.catalogue
        delegate: Item {
            id: cell
            required property string modelData
            width: grid.cellWidth
            height: grid.cellHeight
            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: cell.modelData
                font.pixelSize: 26
                font.family: "Noto Color Emoji"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.chosen(cell.modelData)
            }
        }
    }
    Row {
        spacing: 8
        KitTextField {
            id: typed
            objectName: "emojiField"
            width: grid.width - sendTyped.width - 8
            placeholderText: "\u263A"
        }
        StdButtonStyle {
            id: sendTyped
            width: 90
            text: L10n.text("send").toUpperCase()
            enabled: typed.text.length > 0
            onClicked: {
                root.chosen(typed.text)
                typed.text = ""
            }
        }
    }
}
