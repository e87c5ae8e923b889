import QtQuick
import Zorv.Draft

// The reveal of one draft option: an empty card glides in from three times its size, is wiped away
// in stripes to uncover the option's card while a lens flare swells and fades.
Item {
    id: root

    property real delay: 0
    // The card view to uncover, made when the reveal reaches it.
    property Component view: null
    property real fraction: 100
    property bool cardVisible: false
    property real flareScale: 0
    property real glideScale: 3
    property real coverOpacity: 0
    readonly property real glideDuration: 0.5

    Loader {
        active: root.cardVisible
        anchors.centerIn: parent
        height: 0.86 * root.height
        width: Math.min(root.width, height * 0.9174311926605505)
        sourceComponent: root.view
    }

    LensFlare {
        width: root.width
        height: root.height
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -0.3 * root.width
        anchors.verticalCenterOffset: 0.3 * root.height
        scale: root.flareScale
        visible: root.flareScale > 0
    }

    StripedCover {
        anchors.fill: parent
        source: "image://art/empty_card_draft"
        fillMode: Image.PreserveAspectFit
        fraction: root.fraction
        coverHeight: root.height
        scale: root.glideScale
        opacity: root.coverOpacity
        enabled: false
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: Math.round(root.delay * 1000) }
        ParallelAnimation {
            NumberAnimation { target: root; property: "glideScale"; to: 1; duration: root.glideDuration * 1000; easing.type: Easing.InQuad }
            NumberAnimation { target: root; property: "coverOpacity"; to: 1; duration: root.glideDuration * 1000; easing.type: Easing.InQuad }
        }
    }
    Timer {
        interval: Math.round((0.7 + 2 * root.delay) * 1000)
        running: true
        onTriggered: {
            root.cardVisible = true
            wipe.start()
        }
    }
    Timer {
        interval: Math.round((0.9 + 2 * root.delay) * 1000)
        running: true
        onTriggered: flareUp.start()
    }
    Timer {
        interval: Math.round((1.7 + 2 * root.delay) * 1000)
        running: true
        onTriggered: flareDown.start()
    }
    NumberAnimation { id: wipe; target: root; property: "fraction"; to: 0; duration: 1000; easing.type: Easing.InOutQuad }
    NumberAnimation { id: flareUp; target: root; property: "flareScale"; to: 0.7; duration: 750; easing.type: Easing.InOutQuad }
    NumberAnimation { id: flareDown; target: root; property: "flareScale"; to: 0.01; duration: 750; easing.type: Easing.InOutQuad }
}
