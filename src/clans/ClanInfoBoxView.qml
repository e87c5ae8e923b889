import QtQuick
import Zorv.Ui

// One figure of the clan's info row: the value over its label.
Item {
    id: root

    property string str: ""
    property string str2: ""
    property string valueName: ""

    Column {
        anchors.centerIn: parent
        width: root.width
        ShadowText {
            objectName: root.valueName
            width: root.width
            height: root.height * 0.7
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // The words shrink to fit inside the box, clear of its edges and its neighbours; the
            // first box stands at the screen's edge.
            leftPadding: 4
            rightPadding: 4
            fontSizeMode: Text.Fit
            minimumPixelSize: 6
            text: root.str.toUpperCase()
            font: Fonts.dinBold(Math.max(1, root.height * 0.5))
            color: "white"
        }
        ShadowText {
            width: root.width
            horizontalAlignment: Text.AlignHCenter
            leftPadding: 4
            rightPadding: 4
            fontSizeMode: Text.Fit
            minimumPixelSize: 6
            text: root.str2
            font: Fonts.dinBold(Math.max(1, root.height * 0.18))
            color: "white"
        }
    }
}
