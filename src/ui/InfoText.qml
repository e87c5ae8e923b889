import QtQuick
import Zorv.Ui

// A message in the middle of the space it is given (an empty list, a failed load).
Item {
    id: root

    property string text: ""
    property real size: 20

    ShadowText {
        anchors.centerIn: parent
        width: Math.max(1, root.width - 20)
        height: Math.min(implicitHeight, root.height)
        text: root.text
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Fonts.dinRegular(root.size)
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.max(1, Math.round(root.size * 0.1))
        color: AppColors.appWhite
    }
}
