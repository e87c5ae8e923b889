import QtQuick

// The season XP mark, the art's "xp_icon", kept to its square.
Image {
    objectName: "xpIcon"
    width: 30
    height: 30
    source: "image://art/xp_icon"
    sourceSize.width: Math.ceil(Math.max(width, height) * 2)
    sourceSize.height: Math.ceil(Math.max(width, height) * 2)
    fillMode: Image.PreserveAspectFit
}
