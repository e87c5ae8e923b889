import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews
import Zorv.Club

// The player's own cards: search, filter bar, quick menu (favourites, duplicates, sort, zoom,
// gender) over a grid. A tap opens the card detail with its actions, or hands the card to a
// picker; with multi-sell enabled a long press starts ticking cards to sell together.
Rectangle {
    id: root

    property CardFiltersInfo filters: null
    property bool pickMode: false
    property bool readOnly: false
    property bool multiSellModeEnabled: true
    // Null: the whole club; a list of inventory ids: only those copies (a chooser's offer).
    property var onlyInventoryIds: null
    // A squad's slot may take the player's pro card too.
    property bool withProCard: false
    signal cardClicked(var face)
    signal closeRequested

    property string buttonNum: "none"
    property bool showQuickMenu: false
    property bool modalIsDisplayed: false
    property bool modalStatsDisplayed: false
    property bool modalCheckPriceDisplayed: false
    property bool modalPutOnSaleDisplayed: false
    property bool modalRemoveFromSaleDisplayed: false
    property var statsLines: []
    property bool showMultiSellDialog: false
    property bool showDialogProgress: false
    property bool showToastSold: false
    property string toastText: ""
    property bool showToast: false

    readonly property alias model: model
    readonly property alias detail: detailLoader.item
    readonly property bool chooserOpen: ["position", "overall", "cardtype", "nation", "league", "club", "sort"]
                                        // A list from C++ is a JavaScript array here; Qt 6.4's qmllint knows none of its methods.
                                        .indexOf(buttonNum) >= 0 // qmllint disable type
    // A list from C++ is a JavaScript array here; Qt 6.4's qmllint knows none of its methods.
    readonly property var sortChoices: ["OVR", "PAC", "SHO", "PAS", "DRI", "DEF", "PHY"].map( // qmllint disable type
        t => ({ value: t, label: L10n.text("sort_" + t) }))

    color: "#10151c"

    MyCardsModel {
        id: model
        filters: root.filters
        multiSellModeEnabled: root.multiSellModeEnabled
        onlyInventoryIds: root.onlyInventoryIds
        withProCard: root.withProCard
        onSaleFinished: {
            root.showDialogProgress = false
            soldTimer.restart()
        }
    }

    Component.onCompleted: model.refresh()

    // The list is filtered again a moment after a multi-sale, then the toast says so.
    Timer {
        id: soldTimer
        interval: 600
        onTriggered: {
            model.refresh()
            root.showToastSold = true
        }
    }

    // Whoever put the screen on the stack takes it off.
    function close() {
        closeRequested()
    }

    function tapCard(index) {
        const result = model.tap(index)
        if (result !== "inspect") return
        if (root.pickMode) {
            root.cardClicked(model.inspected)
            root.close()
        } else {
            root.buttonNum = "inspect"
        }
    }

    function detailAction(code) {
        const outcome = model.action(code)
        // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
        if (outcome.kind === "refusal") { // qmllint disable type
            root.toastText = outcome.text
            root.showToast = true
        } else if (outcome.kind === "dialog" && outcome.flag === "modalIsDisplayed") {
            root.modalIsDisplayed = true
        } else if (outcome.kind === "dialog" && outcome.flag === "modalStatsDisplayed") {
            root.statsLines = model.inspectedStats()
            root.modalStatsDisplayed = true
        } else if (outcome.kind === "dialog" && outcome.flag === "modalCheckPriceDisplayed") {
            root.modalCheckPriceDisplayed = true
        } else if (outcome.kind === "dialog" && outcome.flag === "modalPutOnSaleDisplayed") {
            root.modalPutOnSaleDisplayed = true
        } else if (outcome.kind === "dialog" && outcome.flag === "modalRemoveFromSaleDisplayed") {
            root.modalRemoveFromSaleDisplayed = true
        }
    }

    function quickAction(index) {
        if (index === 0) {
            model.cycleFavourites()
            root.buttonNum = "none"
        } else if (index === 1) {
            model.toggleDuplicates()
            root.buttonNum = "none"
        } else if (index === 2) {
            if (model.sortItemClears(root.buttonNum === "sort")) root.buttonNum = "none"
            else root.buttonNum = "sort"
        } else if (index === 3) {
            model.toggleZoom()
            root.buttonNum = "none"
        } else if (index === 4) {
            model.cycleGender()
            root.buttonNum = "none"
        }
        root.showQuickMenu = false
    }

    MyCustomNavigationBar {
        id: bar
        width: parent.width
        title: L10n.text("my_cards")
        onBackRequested: root.close()
    }

    Item {
        id: searchRow
        anchors.top: bar.bottom
        width: parent.width
        height: 44

        SearchView {
            objectName: "cardSearch"
            anchors.centerIn: parent
            width: parent.width * 0.6
            fieldHeight: 30
            onSearched: text => model.search(text)
            onCleared: {
                root.buttonNum = "none"
                model.clearSearch()
            }
        }

        CardMark {
            objectName: "quickMenuButton"
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            name: model.quickOptionActive ? "round_more_vert_green_48dp" : "round_more_vert_white_48dp"
            MouseArea { anchors.fill: parent; onClicked: root.showQuickMenu = true }
        }
    }

    CardFiltersView {
        id: filterBar
        objectName: "filterBar"
        anchors.top: searchRow.bottom
        anchors.topMargin: 4
        width: parent.width
        height: 44
        filters: model.filters
        buttonNum: root.buttonNum
        onButtonNumChanged: root.buttonNum = buttonNum
        onRefreshRequested: model.refresh()
    }

    Text {
        id: countLabel
        objectName: "cardsCount"
        anchors.top: filterBar.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        text: L10n.format(model.cards.count === 1 ? "cards_count_one" : "cards_count", [model.cards.count])
        color: "#878f9b"
        font: Fonts.dinRegular(13)
    }

    InventoryCardListView {
        id: grid

        objectName: "cardGrid"
        anchors.top: countLabel.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.visible ? bottomBar.top : parent.bottom
        visible: root.buttonNum === "none" || root.buttonNum === "inspect"
        model: model.cards
        zoomed: model.filters.zoomed
        multiclickMode: model.multiclickMode
        onTapped: row => root.tapCard(row)
        onLongPressed: row => model.longPress(row)
    }

    Text {
        anchors.centerIn: grid
        visible: grid.visible && model.cards.count === 0
        text: L10n.text("no_cards_found")
        color: "#878f9b"
        font: Fonts.dinRegular(16)
    }

    // Multi-select bar: sell, select all, close.
    Rectangle {
        id: bottomBar

        objectName: "multiSelectBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 55
        visible: model.multiclickMode
        color: AppColors.darkGreyPanel

        Row {
            anchors.fill: parent

            Repeater {
                model: [
                    { image: "icon_coins", text: "sell" },
                    { image: "icon_select_all", text: "select_all" },
                    { image: "icon_cancel", text: "close" }
                ]

                Item {
                    id: barButton
                    required property var modelData
                    required property int index
                    width: bottomBar.width / 3
                    height: bottomBar.height

                    ClubIcon {
                        anchors.top: parent.top
                        anchors.topMargin: 5
                        anchors.bottom: label.top
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: height
                        name: barButton.modelData.image
                    }
                    Text {
                        id: label
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: L10n.text(barButton.modelData.text)
                        color: "white"
                        font: Fonts.dinRegular(10)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (barButton.index === 0) root.showMultiSellDialog = true
                            else if (barButton.index === 1) model.selectAllToggle()
                            else model.closeMultiSelect()
                        }
                    }
                }
            }
        }
    }

    FilterChoiceListView {
        objectName: "chooser"
        anchors.top: countLabel.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.chooserOpen
        which: root.buttonNum
        choices: !root.chooserOpen ? [] : (root.buttonNum === "sort" ? root.sortChoices : model.choices(root.buttonNum))
        // The list's own cell reports the choice: store it first, then close the list (which
        // takes the cell away).
        onChosen: value => {
            model.choose(root.buttonNum, value)
            root.buttonNum = "none"
        }
    }

    QuickMenuItem {
        id: quickFavourites
        text: L10n.text(["favourites", "non_favourites", "all"][model.filters.favorites])
        imageChecked: ["favourites_icon_filled", "favourites_icon_filled_not", "favourites_icon"][model.filters.favorites]
        imageUnchecked: "dummy"
        checkedFun: () => true
        action: () => root.quickAction(0)
    }
    QuickMenuItem {
        id: quickDuplicates
        text: L10n.text("duplicates")
        imageChecked: "menu_icon_2_filled"
        imageUnchecked: "menu_icon_2"
        checkedFun: () => model.filters.duplicates
        action: () => root.quickAction(1)
    }
    QuickMenuItem {
        id: quickSort
        text: L10n.text("sort")
        imageChecked: "icon_sort_filled"
        imageUnchecked: "icon_sort"
        checkedFun: () => model.filters.sortType !== "OVR"
        action: () => root.quickAction(2)
    }
    QuickMenuItem {
        id: quickZoom
        text: L10n.text("zoom")
        imageChecked: "icon_zoom_out"
        imageUnchecked: "icon_zoom_in"
        checkedFun: () => model.filters.zoomed
        action: () => root.quickAction(3)
    }
    QuickMenuItem {
        id: quickGender
        text: CardFaces.genderLabel(model.filters.genderOption)
        imageChecked: ["icon_male", "icon_female", "icon_male_female"][model.filters.genderOption]
        imageUnchecked: "dummy"
        checkedFun: () => true
        action: () => root.quickAction(4)
    }

    ModalQuickMenuView {
        isPresented: root.showQuickMenu
        cancellable: true
        onDismissRequested: root.showQuickMenu = false

        QuickMenuView {
            objectName: "quickMenu"
            width: root.width
            height: 80
            items: model.genderOptionShown ? [quickFavourites, quickDuplicates, quickSort, quickZoom, quickGender]
                                           : [quickFavourites, quickDuplicates, quickSort, quickZoom]
        }
    }

    // The detail is built when a card is inspected, not with the grid's first frame.
    Loader {
        id: detailLoader
        anchors.fill: parent
        active: root.buttonNum === "inspect"
        sourceComponent: InspectCardView {
            objectName: "inspect"
            face: model.inspected
            readOnly: root.readOnly
            showPutOrRemoveSale: true
            showCheckPrice: true
            showStats: true
            showChangePos: true
            onAction: code => root.detailAction(code)
            onCloseRequested: root.buttonNum = "none"
        }
    }

    ModalBottomView {
        isPresented: root.buttonNum === "inspect" && root.modalCheckPriceDisplayed
        cancellable: true
        onDismissRequested: root.modalCheckPriceDisplayed = false

        MarketDialogLoader {
            objectName: "checkPriceDialog"
            width: root.width
            dialog: MarketDialogs.checkPrice
            shown: root.modalCheckPriceDisplayed
            // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
            properties: ({ cardId: model.inspected.cardId || 0, minPrice: model.inspected.price || 0, forCard: true }) // qmllint disable type
            onDismissRequested: root.modalCheckPriceDisplayed = false
        }
    }

    // Listing the inspected card on the market, or taking it off.
    ModalBottomView {
        isPresented: root.buttonNum === "inspect" && (root.modalPutOnSaleDisplayed || root.modalRemoveFromSaleDisplayed)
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
                // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
                properties: ({ inventoryId: model.inspected.inventoryId || 0 }) // qmllint disable type
                onDismissRequested: root.modalPutOnSaleDisplayed = false
                onSaleMarkChanged: model.refresh()
            }
            MarketDialogLoader {
                objectName: "removeFromSaleDialog"
                width: parent.width
                dialog: MarketDialogs.removeFromSale
                shown: root.modalRemoveFromSaleDisplayed
                // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
                properties: ({ inventoryId: model.inspected.inventoryId || 0 }) // qmllint disable type
                onDismissRequested: root.modalRemoveFromSaleDisplayed = false
                onSaleMarkChanged: model.refresh()
            }
        }
    }

    ModalBottomView {
        isPresented: root.modalStatsDisplayed
        cancellable: true
        onDismissRequested: root.modalStatsDisplayed = false

        PlayerStatsDialog {
            objectName: "statsDialog"
            width: root.width
            isDisplayed: root.modalStatsDisplayed
            playerStats: root.statsLines
            onDismissRequested: root.modalStatsDisplayed = false
        }
    }

    ModalCenterView {
        isPresented: root.modalIsDisplayed
        cancellable: true
        onDismissRequested: root.modalIsDisplayed = false

        DecisionDialogView {
            objectName: "quickSellDialog"
            width: root.width * 0.85
            isDisplayed: root.modalIsDisplayed
            title: L10n.text("quick_sell")
            desciption: {
                const note = root.modalIsDisplayed ? model.leavingWarning(false) : "";
                const question = L10n.format("would_you_sell_card", [model.inspected.price || 0]);
                return note === "" ? question : question + "\n\n" + note;
            }
            decisionText1: L10n.text("cancel").toUpperCase()
            decisionText2: L10n.text("sell").toUpperCase()
            onAction1: root.modalIsDisplayed = false
            onAction2: {
                root.modalIsDisplayed = false
                model.quickSellInspected()
                root.buttonNum = "none"
            }
        }
    }

    ModalCenterView {
        isPresented: root.showMultiSellDialog
        cancellable: true
        onDismissRequested: root.showMultiSellDialog = false

        DecisionDialogView {
            objectName: "multiSellDialog"
            width: root.width * 0.85
            isDisplayed: root.showMultiSellDialog
            title: L10n.text("multi_sell")
            desciption: {
                const note = root.showMultiSellDialog ? model.leavingWarning(true) : "";
                const question = L10n.formatCount("do_you_really_want_to_sell", model.checkedCount);
                return note === "" ? question : question + "\n\n" + note;
            }
            coins: model.checkedCoins
            decisionText1: L10n.text("cancel").toUpperCase()
            decisionText2: L10n.text("sell").toUpperCase()
            onAction1: root.showMultiSellDialog = false
            onAction2: {
                root.showMultiSellDialog = false
                root.showDialogProgress = true
                model.startMultiSell()
            }
        }
    }

    ModalCenterView {
        isPresented: root.showDialogProgress
        cancellable: false

        MultiSellProgressView {
            objectName: "sellProgress"
            value: model.sold
            total: model.saleTotal
            onCancelRequested: model.cancelSale()
        }
    }

    TextToast {
        objectName: "refusalToast"
        isPresented: root.showToast
        text: root.toastText
        onDismissRequested: root.showToast = false
    }

    TextToast {
        objectName: "soldToast"
        isPresented: root.showToastSold
        text: L10n.text("Cards have been sold")
        onDismissRequested: root.showToastSold = false
    }
}
