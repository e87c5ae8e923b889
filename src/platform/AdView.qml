import QtQuick
import Zorv.Base
import Zorv.Platform

// The 320 x 50 banner. It loads once, when it first appears; until a banner arrives, and when none
// does, it stays empty.
Item {
    id: root

    required property string bannerId
    readonly property bool loaded: loader.status === BannerLoader.Loaded

    implicitWidth: 320
    implicitHeight: 50

    BannerLoader {
        id: loader
        bannerId: root.bannerId
    }

    Component.onCompleted: loader.load()

    Rectangle {
        objectName: "bannerContent"
        anchors.centerIn: parent
        width: 320
        height: 50
        visible: root.loaded
        radius: 6
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#14243a" }
            GradientStop { position: 1.0; color: "#2b1240" }
        }

        Rectangle {
            id: pill
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 18
            radius: 3
            color: "#f5c542"
            Text {
                anchors.centerIn: parent
                text: L10n.text("ad_short")
                color: "#1a1a1a"
                font.pixelSize: 11
                font.bold: true
            }
        }
        Text {
            anchors.left: pill.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.text("ad_banner_text")
            color: "#ffffff"
            font.pixelSize: 14
            elide: Text.ElideRight
        }
    }
}
