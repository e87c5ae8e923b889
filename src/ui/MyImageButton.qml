import QtQuick
import Zorv.Ui

// A round button face with an icon on it; screens use it as a button's label.
Item {
    id: root

    // The icon: the name of one of the art's pictures ("icon_add"), or already a picture's address.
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
        objectName: "imageButtonIcon"
        anchors.centerIn: parent
        height: 30
        width: 30
        visible: root.img.length > 0
        source: root.img.length === 0 ? ""
                : root.img.indexOf(":") >= 0 || root.img.indexOf("/") >= 0 ? root.img
                : "image://art/" + root.img
        mirror: root.mirrored
        fillMode: Image.PreserveAspectFit
        sourceSize.height: 60
    }
}
