import QtQuick
import Zorv.Ui

// A pulse of its content's scale about its centre over the given keyframes, driven by a phase the
// owner raises by 1.
Item {
    id: root

    property real t: 0
    property var scaleArr: [1]
    default property alias content: box.data

    Item {
        id: box
        width: root.width
        height: root.height
        scale: AnimationHelper.interpolate(root.scaleArr, root.t)
    }
}
