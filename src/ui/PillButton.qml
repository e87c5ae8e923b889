import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zorv.Ui

// The pill family of the dialogs: a dark slate pill with a lit rim; pressing swaps the fill only.
T.AbstractButton {
    id: root

    // Widest the pill grows to when its row offers more; Infinity fills any width.
    property real maxWidth: 300
    property bool hugLabel: false
    property real minimumScale: 1
    property real sidePadding: 0

    implicitHeight: 35
    // A hugging pill is its label plus its paddings, so the label never elides inside it.
    implicitWidth: hugLabel ? contentItem.implicitWidth + leftPadding + rightPadding
                            : Math.min(maxWidth, contentItem.implicitWidth + 40 + 2 * sidePadding)
    // A pill its row frames (a preferred width given) is exactly that wide; otherwise it takes
    // what the row offers up to its widest.
    Layout.fillWidth: !hugLabel && Layout.preferredWidth < 0
    Layout.maximumWidth: Layout.preferredWidth >= 0 ? Layout.preferredWidth : maxWidth
    Layout.preferredHeight: 35
    leftInset: sidePadding
    rightInset: sidePadding
    leftPadding: sidePadding + (hugLabel ? 8 : 6)
    rightPadding: sidePadding + (hugLabel ? 8 : 6)

    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        font: Fonts.dinRegular(15)
        fontSizeMode: root.minimumScale < 1 ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Math.round(15 * root.minimumScale)
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: height / 2 < 20 ? height / 2 : 20
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#6b6b81" }
            GradientStop { position: 1; color: "#1d1d24" }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: Math.max(0, parent.radius - 2)
            color: root.down ? AppColors.pillPressed : AppColors.pillFill
        }
    }
}
