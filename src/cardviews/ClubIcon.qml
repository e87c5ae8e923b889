import QtQuick

// The club screens' small action icons: the art's picture of the name. With a `color` the
// picture is inked in it (the toggles' white masks turn green when on); without one it keeps its
// own colours.
Item {
    id: root

    property string name: ""
    property color color: "transparent"

    implicitWidth: 30
    implicitHeight: 30

    Image {
        objectName: "clubIconPicture"
        anchors.fill: parent
        visible: root.name.length > 0
        source: root.name.length === 0 ? ""
                : "image://art/" + root.name + (root.color.a > 0 ? "?tint=" + root.color.toString().substring(1) : "")
        sourceSize.height: Math.max(1, Math.round(height))
        fillMode: Image.PreserveAspectFit
    }
}
