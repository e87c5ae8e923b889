import QtQuick
import QtQuick.Templates as T
import Zorv.Ui

// An experimental 100 x 35 button with a blue-green gradient.
T.AbstractButton {
    id: root

    implicitWidth: 100
    implicitHeight: 35

    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        font: Fonts.dinRegular(15)
        color: root.down ? "#ffffff" : "#108ffa"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 4
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.down ? "#9b3cff" : "#4eaddc" }
            GradientStop { position: 1; color: root.down ? "#6727ee" : "#29ffc9" }
        }
    }
}
