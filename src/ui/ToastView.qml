import QtQuick
import Zorv.Ui

// The content of a text toast: a soft shadow strip over a dark bar with centred white lines.
Column {
    id: root

    property string text: ""

    width: parent ? parent.width : 390
    spacing: 0

    ToastShadow {
        width: root.width
        height: 14
    }

    Rectangle {
        width: root.width
        height: message.implicitHeight + 20
        color: AppColors.toastBarBackground

        Text {
            id: message
            width: parent.width
            leftPadding: 5
            rightPadding: 5
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: AppColors.appWhite
            font: Fonts.dinRegular(20)
        }
    }
}
