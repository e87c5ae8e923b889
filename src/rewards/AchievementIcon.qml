import QtQuick

// An achievement's medal, the art's picture of its image name, dimmed until done.
Image {
    property string name: ""       // the achievement's image name ("ach_pack_open")
    property bool done: false

    opacity: done ? 1 : 0.4
    fillMode: Image.PreserveAspectFit
    source: name.length > 0 ? "image://art/" + name : ""
}
