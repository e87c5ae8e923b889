import QtQuick
import Qt5Compat.GraphicalEffects
import Zorv.Draft

// A picture wiped away in diagonal stripes: `fraction` 100 shows all of it, 0 none.
Item {
    id: root

    property string source: ""
    property real fraction: 100
    property real coverHeight: height
    property int fillMode: Image.Stretch

    Image {
        id: picture
        anchors.fill: parent
        source: root.source
        fillMode: root.fillMode
        sourceSize.width: Math.round(Math.max(1, Math.round(root.width * 2)))
        sourceSize.height: Math.round(Math.max(1, Math.round(root.height * 2)))
        visible: false
    }

    StripesMask {
        id: stripes
        anchors.fill: parent
        coverHeight: root.coverHeight
        animatedFraction: root.fraction
        visible: false
    }

    // Both go through textures of their own: the painted mask only has one on the render thread.
    ShaderEffectSource {
        id: maskTexture
        anchors.fill: parent
        sourceItem: stripes
        hideSource: true
        visible: false
    }

    OpacityMask {
        anchors.fill: parent
        source: picture
        maskSource: maskTexture
        visible: root.fraction > 0
    }
}
