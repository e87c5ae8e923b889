import QtQuick
import Zorv.Packs
import Zorv.Ui

// The small advert mark: the art's "ad_small", as high as its row asks and as wide as the picture's
// own proportions make it.
Image {
    objectName: "adMark"
    width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : height
    source: "image://art/ad_small"
    fillMode: Image.PreserveAspectFit
    sourceSize.height: Math.ceil(height * 2)
}
