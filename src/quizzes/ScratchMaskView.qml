import QtQuick

// The scratch cover over an unsolved logo: one of the painted masks "scratch0" to "scratch9",
// grey strokes that hide part of the badge and let the rest show through.
Image {
    id: root

    property string mask: "scratch0"

    fillMode: Image.Stretch
    sourceSize.width: 256
    sourceSize.height: 256
    source: "image://art/" + (/^scratch[0-9]$/.test(root.mask) ? root.mask : "scratch0")
}
