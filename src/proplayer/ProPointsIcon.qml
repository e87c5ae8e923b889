import QtQuick

// The pro points mark, the art's "po_points", fitted into whatever square it is given.
Image {
    fillMode: Image.PreserveAspectFit
    source: "image://art/po_points"
}
