import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Cardviews

// The opened pack: the results face down, turned over by the reveal views; keep, sell all or sell
// the duplicates, inspect single results, then the next pack or the advert offers.
Item {
    id: root
    objectName: "openedPack"

    required property var session
    signal closeRequested

    property bool modalIsDisplayed: false
    property bool modalCheckPriceDisplayed: false
    property bool modalPutOnSaleDisplayed: false
    property bool modalRemoveFromSaleDisplayed: false
    property string toastKey: ""

    readonly property int resultCount: session.cards.length

    Connections {
        target: root.session
        function onToast(key) { root.toastKey = key }
    }

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("keep_cards")
        backgroundImage: "image://art/background_seasons"
        onBackRequested: root.closeRequested()

        Column {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 0

            Row {
                id: header
                objectName: "packHeader"
                height: 40
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                ShadowText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.session.isBest
                    text: L10n.text("best_pack").toUpperCase() + "!"
                    font: Fonts.dinBold(20)
                }
                // What the pack was worth as drawn, whatever is sold from it here (a pack without a
                // value shows none: 0 would read as "FREE", a price, beside the best pack's banner).
                CoinAmountView {
                    objectName: "packValue"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.session.packValue > 0
                    value: root.session.packValue
                    fontSize: 20
                }
                AdPackButton {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.session.rewardedReady && !root.session.starter
                    onClicked: root.session.openAdPack()
                }
            }

            Loader {
                objectName: "results"
                width: parent.width
                height: parent.height - header.height - bottomBar.height
                sourceComponent: root.resultCount > 9 ? bigPack : ninePack
            }

            // Each button is as wide as its words need (at least 96), so no label is cut.
            Row {
                id: bottomBar
                objectName: "bottomBar"
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 10
                spacing: 10
                height: 50

                // Starter flow: one "next".
                StdButtonStyle {
                    visible: root.session.starter
                    width: Math.max(96, implicitWidth)
                    text: L10n.text("next").toUpperCase()
                    onClicked: root.session.starterNext()
                }
                // Decision phase.
                StdButtonStyle {
                    objectName: "sellAllButton"
                    visible: !root.session.starter && !root.session.showNavigationButtons
                    width: Math.max(96, implicitWidth)
                    text: L10n.text("sell_all").toUpperCase()
                    onClicked: root.session.sellAll()
                }
                StdButtonStyle {
                    objectName: "sellDuplicatesButton"
                    visible: !root.session.starter && !root.session.showNavigationButtons && !root.session.hideDups
                             && root.session.anyNotNew
                    width: Math.max(96, implicitWidth)
                    text: L10n.text("sell_duplicates").toUpperCase()
                    onClicked: root.session.sellDuplicates()
                }
                StdButtonStyle {
                    objectName: "keepAllButton"
                    visible: !root.session.starter && !root.session.showNavigationButtons
                    width: Math.max(96, implicitWidth)
                    text: L10n.text("save_all").toUpperCase()
                    onClicked: root.session.keepAll()
                }
                // Navigation phase.
                StdButtonStyle {
                    objectName: "nextPackButton"
                    visible: !root.session.starter && root.session.showNavigationButtons && root.session.showNextPack
                    width: Math.max(96, implicitWidth)
                    text: L10n.text("next_card").toUpperCase()
                    onClicked: root.session.nextPack()
                }
                StdButtonStyle {
                    id: nextPackAds
                    objectName: "nextPackAdsButton"
                    visible: !root.session.starter && root.session.showNavigationButtons
                             && root.session.showNextPackAds
                    width: Math.max(96, implicitWidth)
                    text: root.session.rewardedReady ? L10n.text("next_pack_ads").toUpperCase() : L10n.text("OK")
                    onClicked: if (root.session.rewardedReady) root.session.nextPackForAd()
                    // The offer wears the advert mark before its words; the inert "OK" stands alone.
                    contentItem: Item {
                        implicitWidth: children[0].implicitWidth
                        implicitHeight: children[0].implicitHeight
                        Row {
                            anchors.centerIn: parent
                            spacing: 5
                            AdMark {
                                objectName: "nextPackAdsMark"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: root.session.rewardedReady
                                height: 18
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: nextPackAds.text
                                textFormat: Text.PlainText
                                font: Fonts.dinRegular(15)
                                color: "white"
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: ninePack
        ShowCardsView { session: root.session }
    }
    Component {
        id: bigPack
        ShowBigPackView { session: root.session }
    }

    // The detail of the tapped result: the card or badge detail with its radial menu, whose market
    // buttons list the card or take it off the market.
    readonly property var selectedFace: root.session.selectedIndex < 0 ? null
        : (root.session.selected.isBadge ? CardFaces.badge(root.session.selected.clubId)
                                         : CardFaces.inventory(root.session.selected.cardId,
                                                               root.session.selected.favorite === true,
                                                               root.session.selected.onSale === true))

    function cardAction(code) {
        const e = root.session.selected
        if (code === 0) {
            if (root.selectedFace.tradeable) root.modalCheckPriceDisplayed = true
            else root.toastKey = "card_is_untradeable"
        } else if (code === 1) {
            if (e.onSale) root.toastKey = "cant_sell_card_market"
            else if (e.favorite) root.toastKey = "cant_sell_card_favorite"
            else root.modalIsDisplayed = true
        } else if (code === 2) {
            const market = root.session.marketActionSelected()
            if (market === "removeFromSale") root.modalRemoveFromSaleDisplayed = true
            else if (market === "putOnSale") root.modalPutOnSaleDisplayed = true
            else if (market.length > 0) root.toastKey = market
        } else if (code === 3) {
            root.session.clearSelection()
        } else if (code === 5) {
            if (e.onSale) root.toastKey = "cant_favourite_market"
            else root.session.toggleFavouriteSelected()
        }
    }

    function badgeAction(code) {
        if (code === 4) root.toastKey = root.session.useSelectedAsBadge()
        else if (code === 3) root.session.clearSelection()
        else if (code === 1) root.modalIsDisplayed = true
    }

    Loader {
        anchors.fill: parent
        active: root.session.selectedIndex >= 0 && !root.session.selected.isBadge
        sourceComponent: InspectCardView {
            objectName: "resultDetail"
            face: root.selectedFace
            showPutOrRemoveSale: true
            showCheckPrice: true
            // The favourite star stands on the upper right sector; a drawn card has no trash.
            showChangePos: true
            onAction: code => root.cardAction(code)
            onCloseRequested: root.session.clearSelection()
        }
    }
    Loader {
        anchors.fill: parent
        active: root.session.selectedIndex >= 0 && root.session.selected.isBadge === true
        sourceComponent: InspectInventoryItemView {
            objectName: "badgeDetail"
            inventoryItem: ({ clubId: root.session.selected.clubId, face: root.selectedFace,
                              onSale: root.session.selected.onSale === true })
            onAction: code => root.badgeAction(code)
            onCloseRequested: root.session.clearSelection()
        }
    }

    ModalBottomView {
        isPresented: (root.modalPutOnSaleDisplayed || root.modalRemoveFromSaleDisplayed) && root.selectedFace !== null
        cancellable: true
        onDismissRequested: {
            root.modalPutOnSaleDisplayed = false
            root.modalRemoveFromSaleDisplayed = false
        }

        Column {
            width: root.width
            MarketDialogLoader {
                objectName: "putOnSaleDialog"
                width: parent.width
                dialog: MarketDialogs.putOnSale
                shown: root.modalPutOnSaleDisplayed
                properties: ({ inventoryId: root.session.selected.inventoryId || 0 })
                onDismissRequested: root.modalPutOnSaleDisplayed = false
                onSaleMarkChanged: value => root.session.setSelectedOnSale(value)
            }
            MarketDialogLoader {
                objectName: "removeFromSaleDialog"
                width: parent.width
                dialog: MarketDialogs.removeFromSale
                shown: root.modalRemoveFromSaleDisplayed
                properties: ({ inventoryId: root.session.selected.inventoryId || 0 })
                onDismissRequested: root.modalRemoveFromSaleDisplayed = false
                onSaleMarkChanged: value => root.session.setSelectedOnSale(value)
            }
        }
    }

    ModalBottomView {
        isPresented: root.modalCheckPriceDisplayed && root.selectedFace !== null
        cancellable: true
        onDismissRequested: root.modalCheckPriceDisplayed = false

        MarketDialogLoader {
            width: root.width
            dialog: MarketDialogs.checkPrice
            shown: root.modalCheckPriceDisplayed
            properties: ({ cardId: root.selectedFace ? root.selectedFace.cardId || 0 : 0, minPrice: root.selectedFace ? root.selectedFace.price || 0 : 0, forCard: true })
            onDismissRequested: root.modalCheckPriceDisplayed = false
        }
    }

    ModalCenterView {
        isPresented: root.modalIsDisplayed
        onDismissRequested: root.modalIsDisplayed = false

        CoinsDialogView {
            width: root.width * 0.85
            isDisplayed: root.modalIsDisplayed
            title: L10n.text("quick_sell")
            desciption: L10n.format("would_you_sell_card", [root.modalIsDisplayed ? root.session.selectedValue() : 0])
            coins: root.modalIsDisplayed ? root.session.selectedValue() : 0
            onAction: {
                root.session.quickSellSelected()
                root.modalIsDisplayed = false
            }
            onDismissRequested: root.modalIsDisplayed = false
        }
    }

    Popup {
        isPresented: root.toastKey.length > 0
        autohideIn: 3
        onDismissRequested: root.toastKey = ""
        ToastView {
            objectName: "openedPackToast"
            text: root.toastKey === "put_on_sale_over_max_overall"
                  ? L10n.format(root.toastKey, [root.session.maxListableOverall()])
                  : (root.toastKey.length > 0 ? L10n.text(root.toastKey) : "")
        }
    }
}
