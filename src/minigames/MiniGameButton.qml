import QtQuick
import Zorv.Menus

// A round picture button of the mini-game screens ("icon_crown", "help_icon", ...).
Item {
    id: root

    property string img: ""
    signal clicked

    implicitWidth: 56
    implicitHeight: 56

    MenuPicture {
        anchors.fill: parent
        name: root.img
        opacity: tap.pressed ? 0.7 : 1
    }
    TapHandler {
        id: tap
        onTapped: root.clicked()
    }
}
