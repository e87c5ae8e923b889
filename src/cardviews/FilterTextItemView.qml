import QtQuick
import Zorv.Ui

// A collection progress cell with a short label (a rating, a position) and the count.
Column {
    id: root

    required property var progressItem
    property bool showHave: true

    spacing: 0

    Text {
        width: root.width
        text: root.progressItem.value || ""
        color: "#ffffff"
        font: Fonts.dinBold(40)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 4
        horizontalAlignment: Text.AlignHCenter
    }
    Item { width: 1; height: 3 }
    ProgressCountText { width: root.width; progressItem: root.progressItem; showHave: root.showHave }
    Item { width: 1; height: 5 }
}
