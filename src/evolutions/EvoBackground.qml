import QtQuick

// The evolution screens' backdrop: their wallpaper from the art, filling the screen (the groups
// and the planner show "background_evo1", the training camp "background_camp").
Item {
    id: root

    property string name: "background_evo1"

    clip: true

    Image {
        objectName: "screenBackground"
        anchors.fill: parent
        source: "image://art/" + root.name
        fillMode: Image.PreserveAspectCrop
    }
}
