import QtQuick
import Zorv.Ui

// One figure of the clan's info row: the value, upper-cased, in a box 0.8 of the width and 0.7 of
// the height, over its label.
Item {
    id: root

    property string str: ""
    property string str2: ""
    property string valueName: ""

    Column {
        anchors.centerIn: parent
        width: root.width
        spacing: 0
        ShadowText {
            objectName: root.valueName
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width * 0.8
            height: root.height * 0.7
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // Clear of its neighbours and of the screen's edge, for the shadow too.
            leftPadding: 3
            rightPadding: 3
            fontSizeMode: Text.Fit
            minimumPixelSize: Math.max(1, root.height * 0.055)
            maximumLineCount: 1
            text: root.str.toUpperCase()
            font: Fonts.dinBold(Math.max(1, root.height * 0.55))
            color: "white"
        }
        ShadowText {
            objectName: "infoBoxLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width)
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, root.height * 0.09)
            maximumLineCount: 1
            text: root.str2
            font: Fonts.dinBold(Math.max(1, root.height * 0.18))
            color: "white"
        }
    }
}
