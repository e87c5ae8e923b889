import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews
import Zorv.Club

// The catalogue cards of one collection with the copies the player owns, the missing-only switch,
// a card's read-only detail with its price check and, for a card kind, its one-time reward.
// `collections` is the collections screen's model: its refresh counter rebuilds this screen, and
// a claim asks it to refresh.
Item {
    id: root

    // "" for the whole catalogue, else "leagues", "nations", "cardTypes", "positions" or "overalls".
    property string collectionType: ""
    property var groupKey: undefined
    property var collections: null
    property var navigation: null
    signal closeRequested

    property int cardIndex: -1
    property bool showAlreadyGranted: false
    property bool showCollectionRewardDialog: false
    property bool modalCheckPriceDisplayed: false
    property bool showUntreadableToast: false

    readonly property alias model: model
    readonly property var detailFace: cardIndex >= 0 ? model.detailFace(cardIndex) : ({})

    CardCollectionModel {
        id: model
        collectionType: root.collectionType
        groupKey: root.groupKey
        refreshCount: root.collections ? root.collections.refreshCounter : 0
    }

    function close() {
        const v = root.StackView.view
        if (!v) root.closeRequested()
        else if (v.depth > 1) v.pop()
        else v.clear()
    }

    function refreshMaster() {
        if (root.collections) root.collections.refresh()
        else model.rebuild()
    }

    function detailAction(code) {
        if (code === 0) {
            if (InspectRules.isTradeable(root.detailFace.cardType || "")) root.modalCheckPriceDisplayed = true
            else root.showUntreadableToast = true
        } else if (code === 3) {
            root.cardIndex = -1
        }
    }

    function rewardTapped() {
        if (model.forCardType && model.rewardClaimed) root.showAlreadyGranted = true
        else root.showCollectionRewardDialog = true
    }

    // A due reward opens its dialog by itself a second after the screen appears.
    Timer {
        id: rewardDelay
        interval: 1000
        onTriggered: root.showCollectionRewardDialog = true
    }
    // Qt 6.4's qmllint types Qt.callLater as a property, not a method.
    Component.onCompleted: Qt.callLater(() => { if (model.showRewardDialogOnStart) rewardDelay.start() }) // qmllint disable type

    StdNavigationBar {
        anchors.fill: parent
        title: model.title + " (" + ClubRules.formatPerMille(model.promils) + ")"
        backgroundImage: "image://art/tlotest"
        onBackRequested: root.close()

        Item {
            id: toolRow
            width: parent.width
            height: 50

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Item {
                    objectName: "rewardButton"
                    visible: model.hasRewards
                    width: 44
                    height: 44
                    RoundButtonFace { anchors.fill: parent }
                    ClubIcon {
                        anchors.centerIn: parent
                        width: 26
                        height: 26
                        name: model.rewardClaimed ? "accept_tick" : "present_icon"
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.rewardTapped() }
                }
                Item {
                    objectName: "missingToggle"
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
        }

        CardCollectionListView {
            id: grid
            objectName: "collectionGrid"
            anchors.top: toolRow.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            items: model.indices
            faceFor: row => model.faceAt(row)
            countFor: row => model.countAt(row)
            onClicked: item => root.cardIndex = item
        }
    }

    InspectCardView {
        objectName: "cardDetail"
        anchors.fill: parent
        visible: root.cardIndex >= 0
        face: root.detailFace
        readOnly: true
        showCheckPrice: true
        showChangePos: true
        onAction: code => root.detailAction(code)
        onCloseRequested: root.cardIndex = -1
    }

    ModalBottomView {
        isPresented: root.modalCheckPriceDisplayed && root.cardIndex >= 0
        cancellable: true
        onDismissRequested: root.modalCheckPriceDisplayed = false

        MarketDialogLoader {
            objectName: "checkPriceDialog"
            width: root.width
            dialog: MarketDialogs.checkPriceAndBuy
            shown: root.modalCheckPriceDisplayed
            properties: ({ cardId: root.detailFace.cardId || 0, minPrice: root.detailFace.price || 0, forCard: true })
            onDismissRequested: root.modalCheckPriceDisplayed = false
        }
    }

    ModalBottomView {
        isPresented: root.showCollectionRewardDialog
        cancellable: true
        onDismissRequested: root.showCollectionRewardDialog = false

        CollectionRewardDialog {
            objectName: "rewardDialog"
            width: root.width
            isDisplayed: root.showCollectionRewardDialog
            rewards: model.rewards
            canClaim: model.canClaimReward
            title: L10n.text(model.showRewardDialogOnStart ? "you_have_a_new_reward" : "collection_100_rewards")
            onClaimRequested: {
                if (model.claim()) root.refreshMaster()
            }
            onDismissRequested: root.showCollectionRewardDialog = false
        }
    }

    TextToast {
        objectName: "alreadyGrantedToast"
        isPresented: root.showAlreadyGranted
        text: L10n.text("reward_already_granted")
        onDismissRequested: root.showAlreadyGranted = false
    }
    TextToast {
        objectName: "untradeableToast"
        isPresented: root.showUntreadableToast
        text: L10n.text("card_is_untradeable")
        onDismissRequested: root.showUntreadableToast = false
    }
}
