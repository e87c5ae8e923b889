import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Market

// One wish-list card over its best price: the price, "no offer" when nobody sells it, nothing
// before the first refresh, and a spinner while prices are asked for.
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
            Text {
                objectName: "noOffer"
                anchors.centerIn: parent
                visible: !root.inProgress && root.cellItem !== null && root.cellItem.price === 0
                text: L10n.text("no_offer")
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: 2
                color: "#ffffff"
                font: Fonts.dinRegular(Math.max(1, root.height * 0.07))
            }
        }
    }
}
