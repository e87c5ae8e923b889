import QtQuick
import Zorv.Ui

// The translucent grey gradient of the menu tiles and list rows, with its thin rim.
Rectangle {
    id: root

    property color rimColor: AppColors.rimBlack
    property real rimWidth: 1
    property color topColor: AppColors.glassTop
    property color bottomColor: AppColors.glassBottom

    gradient: Gradient {
        GradientStop { position: 0; color: root.topColor }
        GradientStop { position: 1; color: root.bottomColor }
    }
    border.color: rimColor
    border.width: rimWidth
}
