import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Proplayer

// The pro player's home: points, the six inventory slots, the ratings (or the sell and wear
// buttons while a part is selected), the avatar between its worn kit, and the level bar.
Item {
    id: root

    objectName: "proPlayerMenu"
    property var navigation: null
    property ProPlayerMenuObservableObject model: ProPlayerMenuObservableObject {}
    property bool showSellItemDialog: false
    property var proPlayerPartToSell: ({})
    property bool showToast: false
    property string toastText: ""
    signal backRequested

    readonly property real w: width
    readonly property real h: height

    function open(entry) {
        root.model.menuOpen = false;
        if (entry === "customize")
            Navigator.push(root.navigation, creatorScreen, {});
        else if (entry === "shop")
            Navigator.push(root.navigation, shopScreen, {});
        else if (entry === "tasks")
            Navigator.push(root.navigation, tasksScreen, {});
        else if (entry === "skill_tree")
            Navigator.push(root.navigation, skillTreeScreen, {});
    }

    MenuPicture {
        anchors.fill: parent
        name: "background_seasons"
        stretch: true
    }

    Column {
        id: main
        anchors.fill: parent

        MyCustomPointsNavigationBar {
            width: root.w
            title: L10n.text("pro_player")
            points: root.model.points
            onBackRequested: root.backRequested()
        }

        // The player's clan (while the game knows one), then the drawer button at the row's right end.
        Item {
            width: root.w
            height: 0.07 * root.h
            Row {
                objectName: "clanRow"
                visible: root.model.hasClan
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                CustomBadgeView {
                    objectName: "clanBadge"
                    width: 0.05 * root.h
                    height: width
                    badge1: root.model.clanBadge1
                    badge2: root.model.clanBadge2
                    badge3: root.model.clanBadge3
                }
                ShadowText {
                    objectName: "clanName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.w * 0.6
                    text: root.model.clanName
                    color: "#ffffff"
                    font.family: "DINPro-CondensedMedium"
                    font.pixelSize: Math.max(1, 0.03 * root.h)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, 0.009 * root.h)
                }
            }
            Item {
                objectName: "drawerButton"
                anchors.right: parent.right
                anchors.rightMargin: 16
                width: 0.07 * root.h
                height: width
                Image {
                    objectName: "drawerButtonPlate"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: "image://art/filter_off"
                }
                Image {
                    objectName: "drawerButtonIcon"
                    anchors.centerIn: parent
                    width: 0.05 * root.h
                    height: width
                    fillMode: Image.PreserveAspectFit
                    source: "image://art/pro_player_drawer_navigation_icon"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.model.openMenu()
                }
            }
        }

        // The inventory: slots 0 to 2, then 3 to 5, the rows spread over 0.28 of the height.
        Column {
            width: root.w
            height: 0.28 * root.h
            topPadding: (height - 2 * 0.12 * root.h) / 3
            spacing: topPadding
            Repeater {
                model: 2
                delegate: Item {
                    id: invRow
                    required property int index
                    width: root.w
                    height: 0.12 * root.h
                    Row {
                        anchors.centerIn: parent
                        spacing: (root.w - 3 * invRow.height) / 4
                        Repeater {
                            model: 3
                            delegate: ProPlayerItemView {
                                required property int index
                                readonly property int slot: invRow.index * 3 + index
                                objectName: "inventorySlot" + slot
                                width: invRow.height
                                height: width
                                part: root.model.inventory[slot]
                                chosen: root.model.chosenInventoryPartSlot === slot
                                onTapped: root.model.takeOffPart(slot)
                            }
                        }
                    }
                }
            }
        }

        // Ratings, or the actions on the selected part.
        Item {
            width: root.w
            height: 0.1 * root.h
            ProPlayerRatingPanelView {
                objectName: "ratingBand"
                anchors.fill: parent
                visible: !root.model.hasSelection
                overall: root.model.overall
                leftStats: root.model.leftStats
                rightStats: root.model.rightStats
            }
            Row {
                objectName: "actionBand"
                anchors.centerIn: parent
                visible: root.model.hasSelection
                spacing: 20
                StdButtonTightStyle {
                    objectName: "sellButton"
                    visible: root.model.chosenPartSellable
                    width: 100
                    minimumScale: 0.5
                    text: L10n.text("sell").toUpperCase()
                    onClicked: {
                        root.proPlayerPartToSell = root.model.getChosenPart();
                        root.showSellItemDialog = true;
                        root.model.clearSelection();
                    }
                }
                StdButtonTightStyle {
                    objectName: "applyButton"
                    width: 100
                    minimumScale: 0.5
                    text: (root.model.chosenProPlayerPartType >= 0 ? L10n.text("take_off") : L10n.text("put_on")).toUpperCase()
                    onClicked: root.model.applyChosenPart()
                }
            }
        }

        // The avatar between its worn kit: jersey, shorts, socks on the left; boots and ball right.
        Item {
            id: band
            width: root.w
            height: Math.max(0, root.h - 50 - 0.07 * root.h - 0.28 * root.h - 0.1 * root.h - 0.05 * root.h)
            // The columns and the avatar stand with equal gaps between them and at the edges.
            readonly property real gap: Math.max(0, (root.w - 0.4 * root.w - avatar.width) / 4)

            component WornTile: ProPlayerItemView {
                required property int kind
                objectName: "wornTile" + kind
                width: Math.min(root.w * 0.2, (band.height - 25) / 3)
                height: width
                part: root.model.worn[kind.toString()]
                chosen: root.model.chosenProPlayerPartType === kind
                suggested: root.model.chosenProPlayerPartTypeSuggested === kind
                onTapped: root.model.putOnPart(kind)
            }

            // Jersey, shorts and socks, the free height shared out between them.
            Column {
                id: leftKit
                x: band.gap + (0.2 * root.w - width) / 2
                height: band.height
                topPadding: Math.max(10, (band.height - 3 * jersey.height) / 4)
                spacing: topPadding
                WornTile { id: jersey; kind: 2 }
                WornTile { kind: 3 }
                WornTile { kind: 4 }
            }
            ProPlayerView {
                id: avatar
                objectName: "menuAvatar"
                height: Math.min(band.height, (root.w * 0.6) * 2.1)
                width: height / 2.1
                x: 2 * band.gap + 0.2 * root.w
                anchors.verticalCenter: parent.verticalCenter
                layers: root.model.avatarLayers
            }
            // Boots and ball.
            Column {
                x: root.w - band.gap - 0.2 * root.w + (0.2 * root.w - width) / 2
                height: band.height
                topPadding: Math.max(0, (band.height - 2 * boots.height) / 3)
                spacing: topPadding
                WornTile { id: boots; kind: 5 }
                WornTile { kind: 0 }
            }
        }

        // The level bar with its text over it.
        Item {
            width: root.w
            height: 0.05 * root.h
            Rectangle {
                objectName: "levelBar"
                anchors.centerIn: parent
                width: 0.7 * root.w
                height: 0.03 * root.h
                radius: height / 2
                color: "#878f9b"
                clip: true
                Rectangle {
                    objectName: "levelFill"
                    height: parent.height
                    width: parent.width * root.model.levelProgress
                    radius: height / 2
                    color: "#108ffa"
                }
                ShadowText {
                    objectName: "levelText"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 4
                    font.family: "DINPro-CondensedMedium"
                    font.bold: true
                    font.pixelSize: Math.max(1, 0.03 * root.h)
                    text: root.model.levelText
                }
            }
        }
    }

    Popup {
        isPresented: root.model.showErrorToast
        type: "toast"
        autohideIn: 3
        onDismissRequested: root.model.showErrorToast = false
        ToastView { text: L10n.text("different_equipment_type") }
    }
    Popup {
        isPresented: root.model.showInventoryFullToast
        type: "toast"
        autohideIn: 3
        onDismissRequested: root.model.showInventoryFullToast = false
        ToastView { text: L10n.text("inventory_full") }
    }
    Popup {
        objectName: "menuToast"
        isPresented: root.showToast
        type: "toast"
        autohideIn: 3
        onDismissRequested: root.showToast = false
        ToastView { text: root.toastText }
    }

    ProPlayerSideMenu {
        objectName: "sideMenu"
        anchors.fill: parent
        isOpen: root.model.menuOpen
        cardFace: root.model.proCardFace
        cardVersion: root.model.cardVersion
        skillPoints: root.model.skillPoints
        onCloseRequested: root.model.menuOpen = false
        onEntryChosen: entry => root.open(entry)
    }

    ModalBottomView {
        objectName: "sellFrame"
        anchors.fill: parent
        isPresented: root.showSellItemDialog
        onDismissRequested: root.showSellItemDialog = false

        Loader {
            width: root.w
            active: root.showSellItemDialog
            sourceComponent: SellBuyItemDialog {
                id: sellDialog
                objectName: "sellDialog"
                readonly property SellDialogModel seller: SellDialogModel {
                    onFinished: (sold, text) => {
                        root.showSellItemDialog = false;
                        root.toastText = text;
                        root.showToast = true;
                    }
                }
                width: root.w
                isDisplayed: root.showSellItemDialog
                part: root.proPlayerPartToSell
                amount: root.proPlayerPartToSell && root.proPlayerPartToSell.sellPrice !== undefined
                        ? root.proPlayerPartToSell.sellPrice : 0
                question: L10n.text("are_you_sure_sell_item")
                inProgress: sellDialog.seller.inProgress
                onConfirmed: sellDialog.seller.sell(sellDialog.part.partTypeId, sellDialog.part.itemIndex,
                                                    sellDialog.part.slot)
                onCancelled: root.showSellItemDialog = false
            }
        }
    }

    Component {
        id: creatorScreen
        ProPlayerCreatorView {
            firstCustomization: false
        }
    }
    Component {
        id: shopScreen
        ProPlayerShopStartView {}
    }
    Component {
        id: tasksScreen
        DailyTasksStartView {}
    }
    Component {
        id: skillTreeScreen
        SkillTreeTabsView {}
    }
}
