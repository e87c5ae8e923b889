import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Proplayer

// The parts shop: six parts for the player's level with their prices, the daily refresh (or the
// time to it), and the buy dialog for a tapped part.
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

    MenuPicture {
        anchors.fill: parent
        name: "background_seasons"
        stretch: true
    }

    Column {
        anchors.fill: parent
        spacing: 14

        MyCustomPointsNavigationBar {
            width: root.width
            title: L10n.text("shop")
            points: root.model.points
            onBackRequested: root.backRequested()
        }

        Item {
            width: root.width
            height: 44
            ZorvActivityIndicatorView {
                anchors.centerIn: parent
                width: 36
                height: 36
                visible: root.model.inProgress
            }
            InfoText {
                objectName: "shopError"
                anchors.centerIn: parent
                width: root.width - 40
                visible: !root.model.inProgress && root.model.error.length > 0
                text: root.model.error
                size: 18
            }
            StdButtonStyle {
                objectName: "refreshButton"
                anchors.centerIn: parent
                width: 200
                visible: !root.model.inProgress && root.model.error.length === 0 && root.model.canRefresh
                text: L10n.text("free_refresh").toUpperCase()
                onClicked: root.model.claimDailyRefresh()
            }
            ShadowText {
                objectName: "refreshWait"
                anchors.centerIn: parent
                visible: !root.model.inProgress && root.model.error.length === 0 && !root.model.canRefresh
                font.family: "DINPro-CondensedBold"
                font.pixelSize: 18
                text: L10n.text("next_refresh").toUpperCase() + ": " + root.model.remainingText
            }
        }

        Grid {
            objectName: "shopGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            spacing: 16
            Repeater {
                model: root.model.shopParts
                delegate: Column {
                    id: entry
                    required property var modelData
                    required property int index
                    spacing: 4
                    ProPlayerItemView {
                        objectName: "shopItem" + entry.index
                        width: Math.min(root.width * 0.38, (root.height - 200) / 3 - 40)
                        height: width
                        part: entry.modelData
                        chosen: root.chosenSlot === entry.index
                        onTapped: if (entry.modelData.present) root.chosenSlot = entry.index
                    }
                    ShadowText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: entry.modelData.present === true
                        font.family: "DINPro-CondensedBold"
                        font.pixelSize: 17
                        text: entry.modelData.present ? entry.modelData.price + " P" : ""
                    }
                }
            }
        }

        StdButtonStyle {
            objectName: "watchAdRefreshButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            visible: !root.model.inProgress && root.model.error.length === 0 && !root.model.canRefresh
            text: L10n.text("Refresh (WATCH AD)").toUpperCase()
            onClicked: root.model.watchAdForRefresh()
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
            sourceComponent: BuyItemDialog {
                width: root.width
                shop: root.model
                slot: root.chosenSlot
                onFinished: (bought, text) => {
                    root.chosenSlot = -1;
                    if (text.length > 0) {
                        root.toastText = text;
                        root.showToast = true;
                    }
                }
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
