import QtQuick
import Zorv.Base
import Zorv.Ui

// A sample dot of a team: filled circle, outline and the number.
Item {
    id: root

    property color teamColor: Colors.fromHex("#108ffa")
    property color outlineColor: "white"
    property color numbersColor: "white"

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(root.width, root.height)
        height: width
        radius: width / 2
        color: root.teamColor
        border.color: root.outlineColor
        border.width: height * 0.05
    }
    Text {
        anchors.centerIn: parent
        text: L10n.text("10")
        textFormat: Text.PlainText
        color: root.numbersColor
        font: Fonts.dinRegular(Math.max(1, root.height * 0.7))
    }
}
