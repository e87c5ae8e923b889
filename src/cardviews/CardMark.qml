import QtQuick
import Zorv.Cardviews

// One named mark or icon of the card views, the art's picture of its name. A name the art has no
// picture for shows the art's placeholder (which the art logs), never a stand-in of its own.
Item {
    id: root

    property string name: ""
    // Template marks take this colour (stamina icon, first-owner mark).
    property color tint: "white"

    readonly property bool template: name === "stamina_icon" || name === "first_owner"
    // "dummy" holds a mark's place and shows nothing.
    readonly property bool fromArt: name.length > 0 && name !== "dummy"

    implicitWidth: 24
    implicitHeight: 24

    Image {
        objectName: "markPicture"
        anchors.fill: parent
        visible: root.fromArt
        source: !root.fromArt ? ""
                : "image://art/" + root.name + (root.template ? "?tint=" + root.tint.toString().substring(1) : "")
        fillMode: Image.PreserveAspectFit
        sourceSize.height: Math.ceil(root.height * 2)
        cache: true
        smooth: true
    }
}
