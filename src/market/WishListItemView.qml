import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Market

// One wish-list card over its best price: the price, "no offer" when nobody sells it, "?" before
// the first answer, and a spinner while prices are asked for.
Item {
    id: root

    property var cellItem: null
    property bool inProgress: false

    Column {
        anchors.fill: parent
        Item {
            width: parent.width
            height: parent.height * 0.85
            CardSBView {
                readonly property real fit: Math.min(parent.width, parent.height * 100 / 109)
                width: fit
                height: fit * 109 / 100
                anchors.centerIn: parent
                face: root.cellItem ? root.cellItem.face : ({})
            }
        }
        Item {
            width: parent.width
            height: parent.height * 0.15
            ZorvActivityIndicatorView {
                anchors.centerIn: parent
                visible: root.inProgress
                width: parent.height
                height: parent.height
            }
            CoinAmountView {
                objectName: "price"
                anchors.centerIn: parent
                visible: !root.inProgress && root.cellItem !== null && root.cellItem.hasOffer
                value: root.cellItem && root.cellItem.hasOffer ? root.cellItem.price : 0
                fontSize: Math.max(1, root.height * 0.09)
                paddingTopBottom: 0
            }
            // One line inside the cell, shrinking as far as a tenth of its size.
            Text {
                objectName: "noOffer"
                anchors.centerIn: parent
                visible: !root.inProgress && root.cellItem !== null && root.cellItem.price === 0
                text: L10n.text("no_offers").toUpperCase()
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, Math.round(root.height * 0.01))
                color: "#ffffff"
                font: Fonts.dinRegular(Math.max(1, root.height * 0.1))
            }
            // No price asked for yet.
            Text {
                objectName: "unknownPrice"
                anchors.centerIn: parent
                visible: !root.inProgress && root.cellItem !== null && root.cellItem.price === undefined
                text: "?"
                color: "#ffffff"
                font: Fonts.dinRegular(Math.max(1, root.height * 0.1))
            }
        }
    }
}
