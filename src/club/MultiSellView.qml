pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews
import Zorv.Club

// Quick-sell by category: the eight categories with their count, coins and best item; a tap on a
// category asks, then sells it with the progress dialog.
Rectangle {
    id: root

    signal closeRequested
    property int chosen: -1
    property bool showConfirm: false
    property bool showProgress: false
    property bool showEmptyToast: false
    property bool showSoldToast: false

    color: "#10151c"

    MultiSellModel {
        id: model
        onSaleFinished: {
            root.showProgress = false
            root.showSoldToast = true
        }
    }

    // Whoever put the screen on the stack takes it off.
    function close() {
        closeRequested()
    }

    MyCustomNavigationBar {
        id: bar
        width: parent.width
        title: L10n.text("multi_sell")
        onBackRequested: root.close()
    }

    ListView {
        id: list
        objectName: "categories"
        anchors.top: bar.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 8
        clip: true
        model: model.categories
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            x: 10
            width: list.width - 20
            height: 84
            radius: 8
            color: "#1f2733"

            Item {
                id: best
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                height: 74
                width: 68

                Repeater {
                    model: row.modelData.bestFace.valid === true && row.index !== 7 ? [row.modelData.bestFace] : []
                    CardSBView {
                        required property var modelData
                        width: best.width
                        height: best.height
                        face: modelData
                    }
                }
                BadgeCellView {
                    anchors.fill: parent
                    visible: row.index === 7
                    face: row.modelData.bestFace
                }
                Rectangle {
                    anchors.fill: parent
                    visible: row.modelData.bestFace.valid !== true
                    radius: 6
                    color: "transparent"
                    border.color: "#3a4350"
                }
            }
            Column {
                anchors.left: best.right
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    text: L10n.text(row.modelData.key).toUpperCase()
                    color: "white"
                    font: Fonts.dinBold(18)
                }
                Text {
                    objectName: "multiSellCount"
                    // An empty category says so, rather than "0 items" beside a "free" price.
                    text: row.modelData.count === 0 ? L10n.text("multi_sell_none")
                                                    : L10n.format("multi_sell_count", [row.modelData.count])
                    color: "#878f9b"
                    font: Fonts.dinRegular(14)
                }
            }
            CoinAmountView {
                objectName: "multiSellCoins"
                visible: row.modelData.count > 0
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                value: row.modelData.coins
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (row.modelData.count === 0) {
                        root.showEmptyToast = true
                        return
                    }
                    root.chosen = row.index
                    root.showConfirm = true
                }
            }
        }
    }

    ModalCenterView {
        isPresented: root.showConfirm
        cancellable: true
        onDismissRequested: root.showConfirm = false

        DecisionDialogView {
            objectName: "confirm"
            width: root.width * 0.85
            isDisplayed: root.showConfirm
            title: L10n.text("multi_sell")
            desciption: root.chosen < 0 ? "" : L10n.format("do_you_really_want_to_sell",
                                                           [model.categories[root.chosen].count])
            coins: root.chosen < 0 ? -1 : model.categories[root.chosen].coins
            decisionText1: L10n.text("cancel").toUpperCase()
            decisionText2: L10n.text("sell").toUpperCase()
            onAction1: root.showConfirm = false
            onAction2: {
                root.showConfirm = false
                root.showProgress = model.sell(root.chosen)
            }
        }
    }

    ModalCenterView {
        isPresented: root.showProgress
        cancellable: false

        MultiSellProgressView {
            value: model.sold
            total: model.saleTotal
            onCancelRequested: model.cancelSale()
        }
    }

    Toast {
        isShowing: root.showEmptyToast
        text: L10n.text("nothing_to_sell")
        onDismissRequested: root.showEmptyToast = false
    }
    Toast {
        isShowing: root.showSoldToast
        text: L10n.text("Cards have been sold")
        onDismissRequested: root.showSoldToast = false
    }
}
