import QtQuick
import Zorv.Base
import Zorv.Ui

// The title bar of the draft choosers.
Rectangle {
    id: root

    property string titleKey: ""
    property real screenHeight: 800

    color: "#0b171c"
    height: 0.08 * screenHeight

    Text {
        anchors.centerIn: parent
        text: L10n.text(root.titleKey).toUpperCase()
        textFormat: Text.PlainText
        font: Fonts.dinRegular(Math.max(1, 0.03 * root.screenHeight))
        color: "#ffffff"
    }
}
