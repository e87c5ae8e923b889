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

    // The shield is painted to the figure's own shape, so its number and its label (as wide as
    // "SILVER" or "BRONZE") stand on the shield and not on the cell beside it.
    Image {
        id: picture
        objectName: "shieldPicture"
        anchors.fill: parent
        source: root.shieldImg
        fillMode: Image.Stretch
        sourceSize.width: Math.max(1, Math.round(root.width * 2))
        sourceSize.height: Math.max(1, Math.round(root.height * 2))
    }

    Column {
        anchors.centerIn: parent
        width: picture.width * 0.8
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
