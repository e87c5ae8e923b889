import QtQuick
import Zorv.Ui

// The game's coin: the art's "such_coins", fitted into the icon's frame with its proportions kept.
Item {
    implicitWidth: 24
    implicitHeight: 24

    Image {
        objectName: "coinIcon"
        anchors.fill: parent
        source: "image://art/such_coins"
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.ceil(width * 2)
        sourceSize.height: Math.ceil(height * 2)
    }
}
