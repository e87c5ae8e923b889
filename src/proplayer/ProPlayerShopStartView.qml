import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Proplayer

// The parts shop as the pro player's drawer opens it: loading, the error, or the shop with its six
// offers for the player's level, the daily refresh (or the time to it) and the buy dialog.
Item {
    id: root

    objectName: "proPlayerShop"
    property var navigation: null
    property ProPlayerShopObservableObject model: ProPlayerShopObservableObject {}
    property int chosenSlot: -1
    property bool showToast: false
    property string toastText: ""
    signal backRequested

    Connections {
        target: root.model
        function onAdsNotReady() {
            root.toastText = L10n.text("ads_not_ready");
            root.showToast = true;
        }
    }

    Component.onCompleted: root.model.loadShop()

    // Loading, or the error shown in place of the shop (an error wins over loading).
    Item {
        objectName: "shopWaiting"
        anchors.fill: parent
        visible: root.model.inProgress || root.model.error.length > 0

        MenuPicture {
            anchors.fill: parent
            name: "maziaje2"
            stretch: true
        }
        MyCustomPointsNavigationBar {
            id: waitingBar
            width: root.width
            title: L10n.text("shop")
            points: root.model.points
            onBackRequested: root.backRequested()
        }
        InfoText {
            objectName: "shopError"
            anchors.top: waitingBar.bottom
            anchors.bottom: parent.bottom
            width: root.width
            visible: root.model.error.length > 0
            text: root.model.error
        }
        ZorvActivityIndicatorView {
            objectName: "shopLoading"
            anchors.centerIn: parent
            width: 50
            height: 50
            visible: root.model.error.length === 0
        }
    }

    // The shop: the time to the next free refresh, six offers in two rows of three, and the
    // refresh the status allows.
    Item {
        objectName: "shopView"
        anchors.fill: parent
        visible: !root.model.inProgress && root.model.error.length === 0

        MenuPicture {
            anchors.fill: parent
            name: "maziaje2"
            stretch: true
        }

        Column {
            anchors.fill: parent

            MyCustomPointsNavigationBar {
                width: root.width
                title: L10n.text("shop")
                points: root.model.points
                onBackRequested: root.backRequested()
            }

            Item {
                width: root.width
                height: Math.max(0, root.height - 50 - 2 * 0.2225 * root.height - refreshRow.height)
                ShadowText {
                    objectName: "shopRemaining"
                    anchors.centerIn: parent
                    width: root.width - 20
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 2
                    font.family: "DINPro-CondensedBold"
                    font.pixelSize: 20
                    text: root.model.remainingText.toUpperCase()
                }
            }

            Repeater {
                model: 2
                delegate: Row {
                    id: shopRow
                    required property int index
                    objectName: "shopRow" + index
                    width: root.width
                    height: 0.2225 * root.height
                    Repeater {
                        model: 3
                        delegate: Item {
                            id: place
                            required property int index
                            readonly property int slot: shopRow.index * 3 + index
                            width: root.width / 3
                            height: shopRow.height
                            ProPlayerShopItemView {
                                objectName: "shopItem" + place.slot
                                visible: place.slot < root.model.shopParts.length
                                anchors.centerIn: parent
                                width: Math.min(place.width, place.height * 2 / 3)
                                height: width * 3 / 2
                                part: visible ? root.model.shopParts[place.slot] : ({present: false})
                                onTapped: if (part.present === true) root.chosenSlot = place.slot
                            }
                        }
                    }
                }
            }

            Item {
                id: refreshRow
                width: root.width
                height: 35 + 2 * 15
                ZorvActivityIndicatorView {
                    anchors.centerIn: parent
                    width: 50
                    height: 50
                    visible: root.model.inProgress
                }
                StdButtonTightStyle {
                    objectName: "dailyRefreshButton"
                    anchors.centerIn: parent
                    width: 150
                    minimumScale: 0.5
                    visible: !root.model.inProgress && root.model.canRefresh
                    text: L10n.text("daily_refresh").toUpperCase()
                    onClicked: root.model.claimDailyRefresh()
                }
                StdButtonTightStyle {
                    objectName: "watchAdRefreshButton"
                    anchors.centerIn: parent
                    width: 150
                    minimumScale: 0.5
                    visible: !root.model.inProgress && !root.model.canRefresh
                    text: L10n.text("Refresh (WATCH AD)").toUpperCase()
                    onClicked: root.model.watchAdForRefresh()
                }
            }
        }
    }

    ModalBottomView {
        objectName: "buyFrame"
        anchors.fill: parent
        isPresented: root.chosenSlot >= 0
        onDismissRequested: root.chosenSlot = -1
        Loader {
            width: root.width
            active: root.chosenSlot >= 0
            sourceComponent: SellBuyItemDialog {
                id: buyDialog
                objectName: "buyDialog"
                readonly property BuyDialogModel buyer: BuyDialogModel {
                    onFinished: (bought, text) => {
                        root.chosenSlot = -1;
                        // A purchase is told as a refusal is.
                        root.toastText = bought ? L10n.text("You have bought the item") : text;
                        root.showToast = true;
                    }
                }
                readonly property int slot: root.chosenSlot
                width: root.width
                isDisplayed: root.chosenSlot >= 0
                part: root.chosenSlot >= 0 ? root.model.shopParts[root.chosenSlot] : ({})
                amount: buyDialog.part && buyDialog.part.price !== undefined ? buyDialog.part.price : 0
                question: L10n.text("are_you_sure_buy_item")
                inProgress: buyDialog.buyer.inProgress
                onConfirmed: buyDialog.buyer.buy(root.model, buyDialog.slot)
                onCancelled: root.chosenSlot = -1
            }
        }
    }

    Popup {
        isPresented: root.showToast
        type: "toast"
        autohideIn: 3
        onDismissRequested: root.showToast = false
        ToastView { text: root.toastText }
    }
}
