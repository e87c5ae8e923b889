pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews

// The browser of catalogue cards: filter bar, search, sort and quick menu over a grid of every
// card. In pick mode (pickMode) a tap hands the card to the caller and closes the screen; else it
// opens the card detail with its price check (in buying mode, the market's check-and-buy).
Rectangle {
    id: root

    property CardFiltersInfo filters: null // the caller's state; a fresh one when not given
    property bool pickMode: false
    // The market's buying mode: the detail's price check offers to buy the card.
    property bool buyingMode: false
    property bool readOnly: true
    property var excludePlayerIds: []
    property var excludeCardIds: []
    // A quiz's own offer: only these cards, and no "only not owned" filter (which would empty it).
    property var onlyCardIds: []
    property bool showNotOwnedFilter: true
    // Set to the card's owned-card-like face and emitted in pick mode.
    signal cardClicked(var face)
    signal closeRequested

    property string buttonNum: "none"
    property var inspectedFace: ({})
    property bool modalCheckPriceDisplayed: false
    property bool showQuickMenu: false
    property bool showUntreadableToast: false

    readonly property var browser: model
    readonly property var chooserButtons: ["position", "overall", "cardtype", "nation", "league", "club", "sort"]
    readonly property bool chooserOpen: chooserButtons.indexOf(buttonNum) >= 0
    readonly property var sortKeys: ["OVR", "PAC", "SHO", "PAS", "DRI", "DEF", "PHY"]
    readonly property var sortChoices: sortKeys.map(t => ({ value: t, label: L10n.text("sort_" + t) }))

    objectName: "allCardsView"
    color: "#10151c"

    AllCardsBrowserModel {
        id: model
        filters: root.filters
        excludePlayerIds: root.excludePlayerIds
        excludeCardIds: root.excludeCardIds
        onlyCardIds: root.onlyCardIds
    }

    Component.onCompleted: model.refresh()

    // Whoever put the screen on the stack takes it off.
    function close() {
        closeRequested()
    }

    function tapCard(index) {
        const face = model.faceAt(index)
        root.inspectedFace = face
        if (root.pickMode) {
            root.cardClicked(face)
            root.close()
        } else {
            root.buttonNum = "inspect"
        }
    }

    function detailAction(code) {
        if (code === 0) {
            if (root.inspectedFace.tradeable) root.modalCheckPriceDisplayed = true
            else root.showUntreadableToast = true
        } else if (code === 3) {
            root.buttonNum = "none"
        }
    }

    function quickAction(index) {
        const f = model.filters
        if (index === 0) {
            model.toggleOnlyNotOwned()
            root.buttonNum = "none"
        } else if (index === 1) {
            if (model.sortItemClears(root.buttonNum === "sort")) root.buttonNum = "none"
            else root.buttonNum = "sort"
        } else if (index === 2) {
            model.toggleZoom()
            root.buttonNum = "none"
        } else if (index === 3) {
            model.cycleGender()
            root.buttonNum = "none"
        }
        root.showQuickMenu = false
    }

    // The browser's wallpaper, filling the screen behind the bar, the filters and the grid.
    Image {
        objectName: "screenBackground"
        anchors.fill: parent
        source: "image://art/tlotest"
        fillMode: Image.PreserveAspectCrop
    }

    MyCustomNavigationBar {
        id: bar
        width: parent.width
        title: L10n.text(root.pickMode ? "add_card" : "database")
        onBackRequested: root.close()
    }

    Item {
        id: searchRow
        anchors.top: bar.bottom
        width: parent.width
        height: 44

        SearchView {
            id: search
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
        anchors.top: filterBar.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        text: L10n.format(model.cards.count === 1 ? "cards_count_one" : "cards_count", [model.cards.count])
        color: "#878f9b"
        font: Fonts.dinRegular(13)
    }

    CardListView {
        id: grid

        objectName: "cardGrid"
        anchors.top: countLabel.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.buttonNum === "none" || root.buttonNum === "inspect"
        zoomed: root.browser.filters.zoomed
        model: root.browser.cards
        onTapped: row => root.tapCard(row)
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
        id: quickNotOwned
        text: L10n.text("not_owned")
        imageChecked: "menu_icon_2_filled"
        imageUnchecked: "menu_icon_2"
        checkedFun: () => model.filters.onlyNotOwned
        action: () => root.quickAction(0)
    }
    QuickMenuItem {
        id: quickSort
        text: L10n.text("sort")
        imageChecked: "icon_duplicates_filled"
        imageUnchecked: "icon_duplicates"
        checkedFun: () => model.filters.sortType !== "OVR"
        action: () => root.quickAction(1)
    }
    QuickMenuItem {
        id: quickZoom
        text: L10n.text("zoom")
        imageChecked: "icon_zoom_out"
        imageUnchecked: "icon_zoom_in"
        checkedFun: () => model.filters.zoomed
        action: () => root.quickAction(2)
    }
    QuickMenuItem {
        id: quickGender
        text: CardFaces.genderLabel(model.filters.genderOption)
        imageChecked: ["icon_male", "icon_female", "icon_male_female"][model.filters.genderOption]
        imageUnchecked: "dummy"
        checkedFun: () => true
        action: () => root.quickAction(3)
    }

    ModalQuickMenuView {
        isPresented: root.showQuickMenu
        cancellable: true
        onDismissRequested: root.showQuickMenu = false

        QuickMenuView {
            objectName: "quickMenu"
            width: root.width
            height: 80
            items: root.showNotOwnedFilter ? [quickNotOwned, quickSort, quickZoom, quickGender]
                                           : [quickSort, quickZoom, quickGender]
        }
    }

    // The detail of the tapped catalogue card: the price check and the positions; close goes back
    // to the grid.
    InspectCardView {
        objectName: "inspect"
        anchors.fill: parent
        visible: root.buttonNum === "inspect"
        face: root.inspectedFace
        readOnly: root.readOnly
        showCheckPrice: true
        showChangePos: true
        onAction: code => root.detailAction(code)
        onCloseRequested: root.buttonNum = "none"
    }

    ModalBottomView {
        isPresented: root.buttonNum === "inspect" && root.modalCheckPriceDisplayed
        cancellable: true
        onDismissRequested: root.modalCheckPriceDisplayed = false

        MarketDialogLoader {
            objectName: "checkPriceDialog"
            width: root.width
            dialog: root.buyingMode ? MarketDialogs.checkPriceAndBuy : MarketDialogs.checkPrice
            shown: root.modalCheckPriceDisplayed
            properties: ({ cardId: root.inspectedFace.cardId || 0, minPrice: root.inspectedFace.price || 0, forCard: true })
            onDismissRequested: root.modalCheckPriceDisplayed = false
        }
    }

    TextToast {
        objectName: "untradeableToast"
        isPresented: root.showUntreadableToast
        text: L10n.text("card_is_untradeable")
        onDismissRequested: root.showUntreadableToast = false
    }
}
