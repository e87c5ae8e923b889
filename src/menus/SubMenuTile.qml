import QtQuick
import Zorv.Ui
import Zorv.Menus

// A sub-menu tile: picture above a centred caption, on the sub-menu glass card.
SubMenuButtonStyle {
    id: root

    required property var tile
    signal activated(var tile)

    objectName: "subtile_" + tile.id
    tileWidth: tile.width
    onClicked: root.activated(root.tile)

    Column {
        width: root.tileW
        height: root.tileH

        Item { width: 1; height: root.tileH * 0.05 }
        MenuPicture {
            width: root.tileW
            height: root.tileH * 0.65
            name: root.tile.img
        }
        MenuTitle {
            objectName: "subMenuCaption"
            width: root.tileW
            height: root.tileH * 0.25
            leftPadding: 8
            rightPadding: 8
            horizontalAlignment: Text.AlignHCenter
            bold: false
            pixelSize: root.tileH * 0.18
            text: root.tile.title
        }
    }
}
