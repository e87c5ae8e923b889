import QtQuick

// The pitch behind the squad, match and quiz screens: the art's picture of it, stretched over the
// view ("boisko_concept" for the concept squad, "formation_pitch" under a formation's dots).
Image {
    id: root

    property string name: "boiskozcieniem"

    source: "image://art/" + root.name
    fillMode: Image.Stretch
}
