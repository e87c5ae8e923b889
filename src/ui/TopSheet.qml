import QtQuick
import Zorv.Ui

// The sheet the notification toasts at the top of the screen lie on: the art's "top_sheet",
// stretched over the sheet's frame.
Image {
    objectName: "topSheet"
    source: "image://art/top_sheet"
    fillMode: Image.Stretch
    sourceSize.width: Math.ceil(width)
    sourceSize.height: Math.ceil(height)
}
