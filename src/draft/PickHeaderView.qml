import QtQuick
import Zorv.Base
import Zorv.Ui

// The title line of the pick-one screen.
Item {
    id: root

    property real fontSize: 20

    implicitHeight: title.implicitHeight + 16

    Text {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        text: L10n.text("choose_one_card").toUpperCase()
        textFormat: Text.PlainText
        font: Fonts.dinRegular(Math.max(1, root.fontSize))
        color: "#ffffff"
    }
}
