import QtQuick
import Zorv.Base
import Zorv.Ui

// The trader level on its badge, the art's "collection_no_shadow" in its own colours.
Item {
    id: root

    property int level: 1
    property real fontSize: 20
    // The menu's tile writes the number in the bold face, the level screen in the medium one.
    property string face: "DINPro-CondensedBold"

    Image {
        objectName: "tilePicture"
        anchors.centerIn: parent
        width: Math.min(root.width, root.height)
        height: width
        source: "image://art/collection_no_shadow"
        sourceSize.width: Math.ceil(width * 2)
        sourceSize.height: Math.ceil(height * 2)
        fillMode: Image.PreserveAspectFit
    }
    ShadowText {
        objectName: "levelNumber"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, Math.min(root.width, root.height) * 0.8)
        horizontalAlignment: Text.AlignHCenter
        text: String(root.level)
        color: "#ffffff"
        font: Fonts.named(root.face, Math.max(1, root.fontSize))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, root.fontSize * 0.1)
    }
}
