import QtQuick
import Zorv.Ui
import Zorv.Minigames

// One row of the 2048 reward list: the tile picture at the leading edge, the caption centred.
Rectangle {
    id: root

    property var reward: ({})

    ShadowText {
        anchors.centerIn: parent
        width: parent.width * 0.7
        horizontalAlignment: Text.AlignHCenter
        text: root.reward.label || ""
        font: Fonts.dinRegular(Math.max(1, root.height * 0.4))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, root.height * 0.2)
        maximumLineCount: 1
    }
    TilePicture {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        height: root.height * 0.9
        width: height
        name: root.reward.image || ""
    }
}
