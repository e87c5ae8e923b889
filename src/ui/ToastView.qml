import QtQuick
import Zorv.Ui

// The content of a text toast: a soft shadow strip over a dark bar with centred white lines.
Column {
    id: root

    property string text: ""
    // A notice lies over the screen for its seconds, wherever it is shown from; what it hides stays put.
    readonly property bool liesOver: true

    width: parent ? parent.width : 390
    spacing: 0

    // The shadow strip over the bar, fitted to the toast's width.
    Image {
        objectName: "toastShadow"
        width: root.width
        // Painted at the toast's width, the art keeps the strip's own proportions.
        height: implicitHeight
        source: "image://art/about_shadow"
        sourceSize.width: Math.ceil(width)
        fillMode: Image.PreserveAspectFit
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
