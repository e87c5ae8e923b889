import QtQuick
import Zorv.Ui

// One box of the clan screen's members row: the value over its label, both as given.
Item {
    id: root

    property string str: ""
    property string str2: ""

    Column {
        anchors.centerIn: parent
        width: root.width
        spacing: 0
        ShadowText {
            objectName: "membersBoxValue"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width)
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, root.height * 0.29)
            maximumLineCount: 1
            text: root.str
            font: Fonts.dinBold(Math.max(1, root.height * 0.58))
            color: "white"
        }
        ShadowText {
            objectName: "membersBoxLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width)
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, root.height * 0.13)
            maximumLineCount: 1
            text: root.str2
            font: Fonts.dinBold(Math.max(1, root.height * 0.26))
            color: "white"
        }
    }
}
