import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// A collection progress cell with a flag, a caption and the count.
Column {
    id: root

    required property var progressItem
    property bool showHave: true

    spacing: 0

    // An art name ("f_14") or a ready URL ("image://art/f_14").
    function pictureUrl(name) {
        return name.length === 0 ? "" : (name.indexOf(":") >= 0 ? name : "image://art/" + name)
    }

    Image {
        width: root.width
        height: 0.3 * root.height
        source: root.pictureUrl(root.progressItem.image || "")
        fillMode: Image.PreserveAspectFit
    }
    Item { width: 1; height: 5 }
    Text {
        width: root.width
        text: root.progressItem.name || ""
        color: "#ffffff"
        font: Fonts.dinRegular(13)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 1
        horizontalAlignment: Text.AlignHCenter
    }
    Item { width: 1; height: 5 }
    ProgressCountText { width: root.width; progressItem: root.progressItem; showHave: root.showHave }
    Item { width: 1; height: 5 }
}
