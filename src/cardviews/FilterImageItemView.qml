import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// A collection progress cell with a picture, a caption and the count.
Column {
    id: root

    required property var progressItem // {have, all, image, imageImage, value, name}
    property bool showHave: true

    spacing: 0

    // An art name ("f_14") or a ready URL ("image://art/f_14").
    function pictureUrl(name) {
        return name.length === 0 ? "" : (name.indexOf(":") >= 0 ? name : "image://art/" + name)
    }

    Item {
        width: root.width
        height: Math.max(0, root.height - caption.height - 3 - count.height - 5)
        Image {
            anchors.fill: parent
            anchors.margins: 5
            readonly property string picture: root.progressItem.imageImage ? root.progressItem.imageImage
                                              : (root.progressItem.image ? root.progressItem.image : "")
            source: root.pictureUrl(picture)
            fillMode: Image.PreserveAspectFit
        }
    }
    Text {
        id: caption
        width: root.width
        text: root.progressItem.name || ""
        color: "#ffffff"
        font: Fonts.dinRegular(13)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 1
        horizontalAlignment: Text.AlignHCenter
    }
    Item { width: 1; height: 3 }
    ProgressCountText { id: count; width: root.width; progressItem: root.progressItem; showHave: root.showHave }
    Item { width: 1; height: 5 }
}
