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

    Image {
        objectName: "screenBackground"
        anchors.fill: parent
        source: "image://art/background_maziaje"
        fillMode: Image.PreserveAspectCrop
    }

    MyCustomNavigationBar {
        id: bar
        width: parent.width
        title: L10n.text("multi_sell")
        // The light wallpaper takes the bar's dark words, as every screen over it.
        titleColor: "#1c2430"
        onBackRequested: root.close()
    }

    // The category pictures, in tile order; all grey while the start-up check has not passed.
    readonly property var categoryImages: ["mini_rare_bronze", "mini_rare_silver", "mini_rare_gold",
                                           "mini_rare_bronze", "mini_rare_silver", "mini_rare_gold",
                                           "mini_heroes", "mini_rare_gold"]
    function emptyImageOf(index) {
        return CardFaces.realPictures ? root.categoryImages[index] : "mini_greycard"
    }

    function onCellTapped(index) {
        if (model.categories[index].count < 1) {
            root.showEmptyToast = true
            return
        }
        root.chosen = index
        root.showConfirm = true
    }

    // A line of a tile: bold, one line, shrinking to a tenth of its size rather than running out.
    component TileText: ShadowText {
        property real tileH: 100
        font: Fonts.dinBold(Math.max(1, tileH * 0.15))
        color: "white"
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, tileH * 0.015)
    }

    // Eight tiles, two columns of four, on a 5:7 area fitted into the screen.
    Item {
        id: tileArea
        objectName: "categories"
        readonly property real fit: Math.min(root.width / 5, (root.height - bar.height) / 7)
        width: fit * 5
        height: fit * 7
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height + (root.height - bar.height - height) / 2

        Repeater {
            model: model.categories

            MenuButtonStyle {
                id: tile
                required property var modelData
                required property int index
                readonly property bool hasItems: modelData.count > 0
                readonly property string emptyImg: root.emptyImageOf(index)
                objectName: "multiSellTile" + index
                size: Qt.size(tileArea.width, tileArea.height)
                tileLeft: index === 6 ? 0.066 : index === 7 ? 0.533 : (index < 3 ? 0.066 : 0.533)
                tileTop: 0.04 + (index >= 6 ? 3 : index % 3) * 0.24
                tileWidth: 0.4
                tileHeight: 0.2
                overlayPercent: 0.7
                onClicked: root.onCellTapped(index)

                Column {
                    width: tile.tileW
                    height: tile.tileH
                    spacing: 0

                    Item {
                        id: picture
                        width: parent.width
                        height: tile.tileH * 0.6

                        Repeater {
                            model: tile.hasItems && tile.index !== 7 && tile.modelData.bestFace.valid === true
                                   ? [tile.modelData.bestFace] : []
                            CardSBView {
                                required property var modelData
                                objectName: "multiSellBest" + tile.index
                                height: picture.height
                                width: height * 100 / 109
                                x: (picture.width - width) / 2
                                face: modelData
                            }
                        }
                        BadgeCellView {
                            objectName: "multiSellBestBadge"
                            visible: tile.hasItems && tile.index === 7
                            height: picture.height
                            width: height
                            anchors.horizontalCenter: parent.horizontalCenter
                            face: tile.modelData.bestFace
                        }
                        Image {
                            objectName: "multiSellEmptyImage" + tile.index
                            visible: !tile.hasItems
                            anchors.fill: parent
                            source: "image://art/" + tile.emptyImg
                            fillMode: Image.PreserveAspectFit
                            sourceSize.height: 160
                        }
                    }
                    Column {
                        width: parent.width
                        height: tile.tileH * 0.4
                        spacing: 0

                        TileText {

                            tileH: tile.tileH
                            objectName: "multiSellTitle" + tile.index
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: L10n.text(tile.modelData.key).toUpperCase()
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 5
                            TileText {
                                tileH: tile.tileH
                                objectName: "multiSellCount" + tile.index
                                text: String(tile.modelData.count)
                            }
                            Image {
                                width: height
                                height: tile.tileH * 0.15
                                anchors.verticalCenter: parent.verticalCenter
                                source: "image://art/" + tile.emptyImg
                                fillMode: Image.PreserveAspectFit
                                sourceSize.height: 64
                            }
                            Item { width: 5; height: 1 }
                            TileText {
                                tileH: tile.tileH
                                objectName: "multiSellCoins" + tile.index
                                text: tile.modelData.coinsShort
                            }
                            CoinIcon {
                                width: height
                                height: tile.tileH * 0.15
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }
        }
    }

    ModalBottomView {
        isPresented: root.showConfirm
        cancellable: true
        onDismissRequested: root.showConfirm = false

        DecisionDialogView {
            objectName: "confirm"
            width: root.width
            isDisplayed: root.showConfirm
            title: L10n.text("multi_sell")
            desciption: root.chosen < 0 ? "" : L10n.formatCount("do_you_really_want_to_sell",
                                                                model.categories[root.chosen].count)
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

    TextToast {
        isPresented: root.showEmptyToast
        objectName: "noCardsToast"
        text: L10n.text("No cards to sell")
        onDismissRequested: root.showEmptyToast = false
    }
    TextToast {
        objectName: "soldToast"
        isPresented: root.showSoldToast
        text: L10n.text("Cards have been sold")
        onDismissRequested: root.showSoldToast = false
    }
}
