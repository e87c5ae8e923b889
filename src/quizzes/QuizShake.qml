import QtQuick

// A short side-to-side shake of the target, for a wrong answer.
SequentialAnimation {
    id: root

    property Item target: null
    property real distance: 12

    NumberAnimation { target: root.target; property: "anchors.horizontalCenterOffset"; to: -root.distance; duration: 50 }
    NumberAnimation { target: root.target; property: "anchors.horizontalCenterOffset"; to: root.distance; duration: 80 }
    NumberAnimation { target: root.target; property: "anchors.horizontalCenterOffset"; to: -root.distance / 2; duration: 70 }
    NumberAnimation { target: root.target; property: "anchors.horizontalCenterOffset"; to: 0; duration: 60 }
}
