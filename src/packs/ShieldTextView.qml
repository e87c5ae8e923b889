import QtQuick
import Zorv.Packs
import Zorv.Ui

// The two-line figure without a picture, white with the house shadow.
Item {
    id: root

    property real textSize: 12
    property real lowerTextSize: 8
    property string upperText: ""
    property string lowerText: ""

    Column {
        anchors.centerIn: parent
        spacing: 0

        ShadowText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.upperText
            font: Fonts.dinBold(root.textSize)
        }
        ShadowText {
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "figureLabel"
            text: root.lowerText
            font: Fonts.dinRegular(root.lowerTextSize)
        }
        Item {
            width: 1
            height: root.lowerTextSize * 0.5
        }
    }
}
