import QtQuick
import Zorv.Ui

// A tada of its content: a dip and a swell of scale while it rocks, about its centre. Driven like
// ShakeModifier by a phase the owner raises by 1.
Item {
    id: root

    property real t: 0
    property var scaleArr: AnimationHelper.tadaScales
    property var rotationArr: AnimationHelper.tadaRotations
    default property alias content: box.data

    Item {
        id: box
        width: root.width
        height: root.height
        scale: AnimationHelper.interpolate(root.scaleArr, root.t)
        rotation: AnimationHelper.interpolate(root.rotationArr, root.t)
    }
}
