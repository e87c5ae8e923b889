import QtQuick
import Zorv.Ui
import Zorv.Squad

// A team's rating with its stars under it.
Item {
    id: root

    property int value: 0
    property int stars: 1
    property bool halfStar: false
    property color textColor: "white"

    Text {
        id: number
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.height * 0.6
        text: root.value
        textFormat: Text.PlainText
        color: root.textColor
        font: Fonts.dinRegular(Math.max(1, root.height * 0.5))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, root.height * 0.25)
        verticalAlignment: Text.AlignVCenter
    }
    StarsView {
        anchors.top: number.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.height * 0.3
        stars: root.stars
        half: root.halfStar
    }
}
