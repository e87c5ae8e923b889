import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Club
import Zorv.Customization

// Every club badge of the catalogue under the search field; a badge opens read-only in the radial
// menu with its price check and buy dialog.
Item {
    id: root

    property bool modalCheckPriceDisplayed: false
    property ObservableInventoryItem inventoryItem: null
    readonly property alias model: clubs
    signal backRequested

    objectName: "allBadgesListView"

    ClubBadgeListModel {
        id: clubs
        owned: false
    }

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("badges").toUpperCase()
        backgroundImage: "image://art/tlotest"
        onBackRequested: root.backRequested()

        OmbrelGridView {
            objectName: "allBadgeGrid"
            anchors.fill: parent
            anchors.topMargin: 50
            cols: root.width > 600 ? 5 : 3 // a tablet's wider window takes five a row
            ratio: 100 / 109
            items: Array.from(clubs.faces).map((face, index) => ({face: face, index: index}))
            viewBuilder: Component {
                BadgeCellView {
                    property var cellItem
                    face: cellItem ? cellItem.face : ({})
                }
            }
            onClicked: item => root.inventoryItem = clubs.itemAt(item.index)
        }
        SearchClubView {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: parent.width * 0.6
            height: 30
            filters: clubs.filters
        }
    }

    Loader {
        anchors.fill: parent
        active: root.inventoryItem !== null
        sourceComponent: InspectInventoryItemView {
            objectName: "clubBadgeDetail"
            inventoryItem: root.inventoryItem
            readOnly: true
            showCheckPrice: true
            onAction: code => {
                if (code === 0) root.modalCheckPriceDisplayed = true
                else if (code === 3) root.inventoryItem = null
            }
            onCloseRequested: root.inventoryItem = null
        }
    }

    // The market's check-and-buy dialog of the selected badge.
    ModalBottomView {
        isPresented: root.modalCheckPriceDisplayed && root.inventoryItem !== null
        cancellable: true
        onDismissRequested: root.modalCheckPriceDisplayed = false
        MarketDialogLoader {
            objectName: "badgeBuyDialog"
            width: root.width
            dialog: MarketDialogs.checkPriceAndBuy
            shown: root.modalCheckPriceDisplayed
            properties: ({ cardId: root.inventoryItem ? root.inventoryItem.clubId : 0, minPrice: root.inventoryItem ? InspectRules.badgeQuickSellValue(root.inventoryItem.clubId) : 0, forCard: false })
            onDismissRequested: root.modalCheckPriceDisplayed = false
        }
    }
}
