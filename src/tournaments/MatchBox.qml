import QtQuick
import Zorv.Ui

// One match of the bracket: both sides as far as they are known, and the score once played.
Rectangle {
    id: root

    property var match: ({})

    height: column.height + 8
    radius: 6
    color: root.match.mine ? "#2d5a2d" : "#1c2450"
    border.color: "#5a6aa8"

    Column {
        id: column
        x: 4
        y: 4
        width: parent.width - 8
        Repeater {
            model: [root.match.name1 || "", root.match.name2 || ""]
            Text {
                required property string modelData
                width: column.width
                text: modelData.length > 0 ? modelData : "-"
                textFormat: Text.PlainText
                color: "white"
                font: Fonts.dinRegular(11)
                elide: Text.ElideRight
            }
        }
        Text {
            width: column.width
            visible: (root.match.score || "").length > 0
            text: root.match.score || ""
            color: "#ffd86b"
            font: Fonts.dinBold(12)
        }
    }
}
