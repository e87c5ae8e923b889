import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews
import Zorv.Club

// Every club's badge with the badges the player owns of it, the missing-only switch, and a badge's
// read-only detail with its price check. Badge collections pay no reward.
Item {
    id: root

    property var collections: null
    property var navigation: null
    signal closeRequested

    property int badgeIndex: -1
    property ObservableInventoryItem detailItem: null
    property bool modalCheckPriceDisplayed: false

    readonly property alias model: model

    BadgeCollectionModel {
        id: model
        refreshCount: root.collections ? root.collections.refreshCounter : 0
    }

    function close() {
        const v = root.StackView.view
        if (!v) root.closeRequested()
        else if (v.depth > 1) v.pop()
        else v.clear()
    }

    function openBadge(index) {
        root.detailItem = model.detailItem(index)
        root.badgeIndex = index
    }

    function closeBadge() {
        root.badgeIndex = -1
        root.modalCheckPriceDisplayed = false
    }

    function detailAction(code) {
        if (code === 0) root.modalCheckPriceDisplayed = true
        else if (code === 3) root.closeBadge()
    }

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("badges") + " (" + ClubRules.formatPerMille(model.promils) + ")"
        backgroundImage: "image://art/tlotest"
        onBackRequested: root.close()

        Item {
            id: toolRow
            width: parent.width
            height: 50

            Item {
                objectName: "missingToggle"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                RoundButtonFace { anchors.fill: parent }
                ClubIcon {
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    name: model.notOwnedChecked ? "menu_icon_2_filled" : "menu_icon_2"
                    color: model.notOwnedChecked ? "#08f35c" : "white"
                }
                MouseArea { anchors.fill: parent; onClicked: model.notOwnedChecked = !model.notOwnedChecked }
            }
        }

        BadgeListView {
            objectName: "badgeGrid"
            anchors.top: toolRow.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            items: model.indices
            faceFor: row => model.faceAt(row)
            countFor: row => model.countAt(row)
            onClicked: item => root.openBadge(item)
        }
        // An empty grid says why: with the missing-only switch on, no club's badge is missing.
        InfoText {
            objectName: "noBadgesText"
            anchors.centerIn: parent
            width: parent.width
            visible: model.indices.length === 0
            text: L10n.text(model.notOwnedChecked ? "badges_none_missing" : "badges_none")
            size: Math.max(1, root.height / 30)
        }
    }

    Loader {
        anchors.fill: parent
        active: root.badgeIndex >= 0 && root.detailItem !== null
        sourceComponent: InspectInventoryItemView {
            objectName: "badgeDetail"
            inventoryItem: root.detailItem
            readOnly: true
            showCheckPrice: true
            onAction: code => root.detailAction(code)
            onCloseRequested: root.closeBadge()
        }
    }

    ModalBottomView {
        isPresented: root.modalCheckPriceDisplayed && root.badgeIndex >= 0
        cancellable: true
        onDismissRequested: root.modalCheckPriceDisplayed = false

        MarketDialogLoader {
            objectName: "checkPriceDialog"
            width: root.width
            dialog: MarketDialogs.checkPriceAndBuy
            shown: root.modalCheckPriceDisplayed
            properties: ({ cardId: root.detailItem ? root.detailItem.clubId : 0, minPrice: root.detailItem ? InspectRules.badgeQuickSellValue(root.detailItem.clubId) : 0, forCard: false })
            onDismissRequested: root.modalCheckPriceDisplayed = false
        }
    }
}
