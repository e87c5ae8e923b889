import QtQuick
import QtQuick.Controls
import Zorv.Ui

// The game's text field: the house face, white text on the dark rounded well with its rim, and a
// placeholder light enough to read on it (the plain control's placeholder all but vanishes there).
TextField {
    id: root

    property real fontSize: 16
    property bool boldText: false

    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12
    color: "white"
    placeholderTextColor: "#9aa3b8"
    selectionColor: "#108ffa"
    selectedTextColor: "white"
    font: root.boldText ? Fonts.dinBold(root.fontSize) : Fonts.dinRegular(root.fontSize)
    verticalAlignment: TextInput.AlignVCenter

    background: Rectangle {
        radius: Math.min(10, height / 2)
        color: "#22273a"
        border.color: root.activeFocus ? "#108ffa" : "#4a5270"
        border.width: 1
    }
}
