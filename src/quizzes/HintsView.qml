import QtQuick
import Zorv.Base
import Zorv.Ui

// The hint balance: the number of hints left beside the hint bulb, at the right end of the width it
// is given. It takes taps and does nothing with them, so a tap on the balance never reaches what
// lies under it.
Item {
    id: root

    property int hints: 0

    implicitWidth: row.width
    implicitHeight: 24

    Row {
        id: row
        anchors.right: parent.right
        height: root.height
        ShadowText {
            objectName: "hintCount"
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 5
            rightPadding: 5
            text: root.hints
            font: Fonts.dinRegular(14)
            color: "#ffffff"
        }
        Image {
            objectName: "hintIcon"
            anchors.verticalCenter: parent.verticalCenter
            height: 24
            width: 24
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 48
            sourceSize.height: 48
            source: "image://art/hint_ico"
        }
    }
    MouseArea { anchors.fill: parent }
}
