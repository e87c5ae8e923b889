import QtQuick
import Zorv.Ui
import Zorv.Proplayer

// One offer of the parts shop: the part's tile, its description and its price in pro points.
// An empty slot keeps the frame and the coin. Taps are the shop's.
Column {
    id: root

    // {present, image, bonusText, desc, price}, as the shop model gives it.
    property var part: ({present: false})
    signal tapped

    readonly property bool hasPart: root.part !== undefined && root.part !== null && root.part.present === true

    ProPlayerItemView {
        objectName: "shopItemTile"
        width: root.width
        height: 0.66 * root.height
        part: root.part
        onTapped: root.tapped()
    }
    ShadowText {
        objectName: "shopItemDesc"
        width: root.width
        height: 0.14 * root.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.max(1, 0.01 * root.height)
        font.family: "DINPro-CondensedBold"
        font.pixelSize: Math.max(1, 0.1 * root.height)
        text: root.hasPart && root.part.desc ? String(root.part.desc).toUpperCase() : ""
    }
    // A bought (emptied) offer keeps the points mark beside a price with no figure.
    Row {
        objectName: "shopItemPriceRow"
        anchors.horizontalCenter: parent.horizontalCenter
        height: 0.2 * root.height
        spacing: 5
        ShadowText {
            objectName: "shopItemPrice"
            anchors.verticalCenter: parent.verticalCenter
            maximumLineCount: 1
            font.family: "DINPro-CondensedBold"
            font.pixelSize: Math.max(1, 0.12 * root.height)
            text: root.hasPart ? String(root.part.price) : ""
        }
        ProPointsIcon {
            objectName: "pricePointsPicture"
            anchors.verticalCenter: parent.verticalCenter
            width: 0.15 * root.height
            height: width
        }
    }
}
