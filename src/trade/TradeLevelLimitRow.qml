import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Squad

// One row of the trader level screen: a picture and the maximum overall now and at the next level.
Item {
    id: root

    property string img: ""
    property string current: ""
    property string next: ""

    height: 70

    Row {
        anchors.fill: parent
        spacing: 5
        SubMenuPicture {
            width: 70
            height: 70
            img: root.img
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - 75
            spacing: 5
            ShadowText {
                objectName: "currentLine"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                text: root.current
                font: Fonts.dinBold(23)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 3
            }
            ShadowText {
                objectName: "nextLine"
                visible: root.next !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                text: root.next
                font: Fonts.dinBold(23)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 3
            }
        }
    }
}
