import QtQuick
import Zorv.Ui

// A horizontal shake of its content. The owner raises `t` by exactly 1 in an animation; every whole
// phase is the rest pose, so each raise replays the shake in full.
Item {
    id: root

    property real t: 0
    property var translationArr: AnimationHelper.shakeTranslations
    default property alias content: box.data

    implicitWidth: box.childrenRect.width
    implicitHeight: box.childrenRect.height

    Item {
        id: box
        width: root.width
        height: root.height
        x: AnimationHelper.interpolate(root.translationArr, root.t)
    }
}
