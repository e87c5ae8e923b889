import QtQuick
import Zorv.Ui

// The news toast of new evolutions: the title beside the evolutions' picture.
Item {
    id: root

    property string title: ""
    property real topNotchHeight: 0

    width: parent ? parent.width : 390
    height: topNotchHeight + 160

    TopSheet {
        x: root.width * 0.01
        y: root.topNotchHeight
        width: root.width * 0.98
        height: 160

        Row {
            anchors.centerIn: parent

            ShadowText {
                width: root.width * 0.48
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: root.title
                font: Fonts.dinBold(20)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                maximumLineCount: 1
            }

            Image {
                objectName: "evolutionsPicture"
                width: root.width * 0.48
                height: root.height / 2
                anchors.verticalCenter: parent.verticalCenter
                source: "image://art/evolutions"
                fillMode: Image.Stretch
                sourceSize.width: Math.ceil(width)
                sourceSize.height: Math.ceil(height)
            }
        }
    }
}
