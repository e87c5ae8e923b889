import QtQuick
import Zorv.Packs
import Zorv.Ui

// One odds row: the kind's mini card, the label, the chance; rows alternate two dark shades.
Rectangle {
    id: root

    property int num: 1
    property var chance: ({})

    height: 35
    color: num % 2 === 1 ? Colors.fromHex("#242b30") : Colors.fromHex("#1c2326")

    Row {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 6

        Image {
            height: parent.height
            width: height * 0.8
            source: root.chance.image || ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 120
            sourceSize.height: 150
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - parent.height * 0.8 - chanceText.width - 12
            text: root.chance.label || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Fonts.dinRegular(root.height * 0.4)
            color: "white"
        }
        Text {
            id: chanceText
            anchors.verticalCenter: parent.verticalCenter
            text: root.chance.chance || ""
            font: Fonts.dinRegular(root.height * 0.4)
            color: "white"
        }
    }
}
