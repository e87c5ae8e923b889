import QtQuick
import Zorv.Ui

// A message in the middle of the space it is given (an empty list, a failed load). A caller that
// only centres it gives it no size: it then takes the text's own size, no wider than where it sits,
// because a message fitted into nothing is drawn at one pixel and the screen looks blank.
Item {
    id: root

    property string text: ""
    property real size: 20

    implicitWidth: Math.min(label.implicitWidth + 20, parent && parent.width > 0 ? parent.width : label.implicitWidth + 20)
    implicitHeight: label.implicitHeight

    ShadowText {
        id: label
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
