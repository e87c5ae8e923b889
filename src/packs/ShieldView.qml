import QtQuick
import Zorv.Packs
import Zorv.Ui

// A figure over a picture: the number above a short label, lifted above the picture's centre.
Item {
    id: root

    property real textSize: 12
    property real lowerTextSize: 8
    property color textColor: "white"
    property string shieldImg: ""
    property string upperText: ""
    property string lowerText: ""

    Image {
        anchors.fill: parent
        source: root.shieldImg
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 60
        sourceSize.height: 70
    }

    Column {
        anchors.centerIn: parent
        width: parent.width * 0.9
        spacing: 0

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.upperText
            font: Fonts.dinBold(root.textSize)
            color: root.textColor
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            objectName: "figureLabel"
            text: root.lowerText
            font: Fonts.dinRegular(root.lowerTextSize)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(8, root.lowerTextSize * 0.8)
            color: root.textColor
        }
        Item {
            width: 1
            height: root.lowerTextSize * 0.5
        }
    }
}
