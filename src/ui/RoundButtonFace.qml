import QtQuick
import Zorv.Ui

// The round face behind the image buttons: the art's "filter_off" button, as the kit's image
// button wears it, fitted into the face's square.
Image {
    source: "image://art/filter_off"
    fillMode: Image.PreserveAspectFit
    sourceSize.width: Math.round(width)
    sourceSize.height: Math.round(height)
}
