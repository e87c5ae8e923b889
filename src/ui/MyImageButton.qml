import QtQuick
import Zorv.Ui

// A round button face with an icon on it; screens use it as a button's label.
Item {
    id: root

    // The icon: an image URL, or a drawn glyph name ("filter", "swap", "back", "close", "plus").
    property string img: ""
    // The picture drawn mirrored left to right (one arrow picture serves both directions).
    property bool mirrored: false

    implicitWidth: 60
    implicitHeight: 60

    // The face is the art's round "filter_off" button, the icon sits on it.
    RoundButtonFace {
        objectName: "imageButtonFace"
        anchors.centerIn: parent
        width: 50
        height: 50
    }

    Image {
        anchors.centerIn: parent
        height: 30
        width: 30
        visible: root.img.indexOf(":") >= 0 || root.img.indexOf("/") >= 0
        source: visible ? root.img : ""
        mirror: root.mirrored
        fillMode: Image.PreserveAspectFit
        sourceSize.height: 60
    }

    GlyphIcon {
        anchors.centerIn: parent
        width: 30
        height: 30
        visible: root.img.length > 0 && root.img.indexOf(":") < 0 && root.img.indexOf("/") < 0
        glyph: root.img
    }
}
