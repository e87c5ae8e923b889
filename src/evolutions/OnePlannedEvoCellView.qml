import QtQuick
import Zorv.Ui

// One row of the planned chain: a cross and the evolution's name (a tap removes it and what
// follows it).
Item {
    id: root

    property var evoId: 0
    property string name: ""

    ShadowText {
        anchors.centerIn: parent
        width: root.width
        height: root.height * 0.8
        text: " ✕ " + root.name + " "
        font: Fonts.dinBold(Math.max(1, root.height * 0.65))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.round(root.height * 0.325))
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
