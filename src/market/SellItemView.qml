import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Market

// One card listing: the card (ticked when sold) over its asking price, or a red "not found" when
// the card is no longer on the device.
Item {
    id: root

    property var cellItem: null
    property bool forBadge: false

    objectName: "sellItemView"

    Column {
        anchors.fill: parent
        spacing: 0
        Item {
            width: parent.width
            height: parent.height * 0.88
            Loader {
                readonly property real fit: Math.min(parent.width, parent.height * 100 / 109)
                width: fit
                height: fit * 109 / 100
                anchors.centerIn: parent
                active: root.cellItem !== null && root.cellItem !== undefined
                sourceComponent: root.forBadge ? clubCell : cardCell
            }
        }
        Item {
            width: parent.width
            height: parent.height * 0.12
            Text {
                objectName: "notFound"
                anchors.centerIn: parent
                visible: root.cellItem && !root.cellItem.found
                text: L10n.text("not_found").toUpperCase()
                color: "#d44833"
                font: Fonts.dinRegular(Math.max(1, root.height * 0.1))
            }
            CoinAmountView {
                objectName: "price"
                anchors.centerIn: parent
                visible: root.cellItem && root.cellItem.found
                value: root.cellItem && root.cellItem.price !== undefined ? root.cellItem.price : 0
                fontSize: Math.max(1, root.height * 0.1)
                paddingTopBottom: 0
                color: "#ffffff"
            }
        }
    }
    Component {
        id: cardCell
        TransferCardView { face: root.cellItem.face; sold: root.cellItem.sold }
    }
    Component {
        id: clubCell
        TransferClubView { face: root.cellItem.face; sold: root.cellItem.sold }
    }
}
