import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Club
import Zorv.Trade

// One live trade: the search, then the other trader's offer above this player's, the coin field,
// the status of both sides, and propose, accept and decline. Cards come from the chooser; a tap
// on the other trader's card reacts to it, a tap on one's own takes it back.
Item {
    id: root

    property StackView navigation: null
    property TradeObservable trade: TradeObservable {}
    property bool started: false
    property bool showChooser: false
    property bool showComments: false
    // The question asked before accepting: an unfair deal, and what the given cards take with them.
    property bool showAcceptCheck: false
    property string acceptQuestion: ""
    property bool showCapHelp: false
    readonly property bool searching: trade.connecting || trade.showError || trade.shouldUpgradeApp

    objectName: "tradeView"

    signal closeRequested

    function begin() {
        if (root.started) return
        root.started = true
        root.trade.start()
    }
    // From the chooser's card, which adding the card removes from the chooser: everything after
    // the add runs here, in a scope that outlives the chooser.
    function choose(inventoryId) {
        root.trade.addCard(inventoryId)
        root.showChooser = false
    }
    // Accepting is the last step before the given cards leave: an unfair deal, or a card that
    // takes an evolution with it, is asked about first.
    function acceptPressed() {
        const unfair = root.trade.shouldWarnUnfairDeal()
        const note = root.trade.leavingWarning()
        if (!unfair && note === "") {
            root.trade.accept()
            return
        }
        const question = unfair ? root.trade.unfairDealText() : L10n.text("trade_accept_question")
        root.acceptQuestion = note === "" ? question : question + "\n\n" + note
        root.showAcceptCheck = true
    }

    // Later, so the opener configures the trade (an invitation) first.
    // Qt 6.4's qmllint types Qt.callLater as a property, not a method.
    Component.onCompleted: Qt.callLater(begin) // qmllint disable type
    Component.onDestruction: trade.leave()

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1d2b3a" }
            GradientStop { position: 1; color: "#0e141b" }
        }
    }

    TradeMatchMakingView {
        anchors.fill: parent
        visible: root.searching
        model: root.trade
        onLeaveRequested: root.closeRequested()
    }

    Column {
        id: board
        visible: !root.searching
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        Row {
            width: parent.width
            spacing: 8
            Image {
                width: 36
                height: 36
                fillMode: Image.PreserveAspectFit
                source: "image://art/club_" + root.trade.opponentBadgeId
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.format("trade_their_offer", [root.trade.opponentName])
                textFormat: Text.PlainText
                color: "#ffffff"
                font: Fonts.dinBold(18)
            }
            Text {
                objectName: "rightMessage"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.trade.rightMessage !== ""
                text: "\u201C" + root.trade.rightMessage + "\u201D"
                textFormat: Text.PlainText
                color: "#f3d77a"
                font: Fonts.dinRegular(15)
            }
        }
        OfferRow {
            objectName: "secondOffer"
            width: parent.width
            cards: root.trade.secondCards
            coins: root.trade.opponentCoins
            status: root.trade.waiting ? L10n.text("waiting_for_second_trader") : root.trade.secondStatus
            onReacted: (card, up) => root.trade.react(card.inventoryId, up)
        }

        Row {
            spacing: 8
            Text {
                text: L10n.text("trade_your_offer")
                color: "#ffffff"
                font: Fonts.dinBold(18)
            }
            Text {
                objectName: "leftMessage"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.trade.leftMessage !== ""
                text: "\u201C" + root.trade.leftMessage + "\u201D"
                textFormat: Text.PlainText
                color: "#f3d77a"
                font: Fonts.dinRegular(15)
            }
        }
        OfferRow {
            objectName: "myOffer"
            width: parent.width
            cards: root.trade.myCards
            coins: Number(root.trade.myCoins)
            status: root.trade.myStatus
            mine: true
            onRemoveRequested: card => root.trade.removeCard(card.inventoryId)
        }

        Row {
            spacing: 10
            StdButtonTightStyle {
                objectName: "addCards"
                enabled: root.trade.canEdit
                opacity: enabled ? 1 : 0.5
                text: L10n.text("trade_add_cards")
                onClicked: root.showChooser = true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.text("trade_coins")
                color: "#ffffff"
                font: Fonts.dinRegular(16)
            }
            KitTextField {
                id: coinField
                objectName: "coinField"
                width: 110
                height: 30
                fontSize: 18
                enabled: root.trade.canEdit
                inputMethodHints: Qt.ImhDigitsOnly
                // The amount follows the trade only while the player is not typing one: a change
                // of the partner's side must not wipe what is being typed.
                Binding on text {
                    value: root.trade.myCoins
                    when: !coinField.activeFocus
                    restoreMode: Binding.RestoreNone
                }
                onEditingFinished: text = root.trade.editCoins(text)
            }
        }

        // The highest rating this trade allows, with the help mark that explains it.
        Row {
            width: parent.width
            spacing: 8
            Text {
                objectName: "capLine"
                width: parent.width - capHelp.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                text: L10n.format("max_trade_lvl", [root.trade.cap])
                textFormat: Text.PlainText
                color: "#ffffff"
                font: Fonts.dinRegular(14)
            }
            TradeHelpIcon {
                id: capHelp
                objectName: "capHelp"
                anchors.verticalCenter: parent.verticalCenter
                onTapped: root.showCapHelp = true
            }
        }

        Row {
            spacing: 10
            StdButtonTightStyle {
                objectName: "proposeButton"
                visible: root.trade.canPropose
                text: L10n.text("send_proposal").toUpperCase()
                onClicked: root.trade.propose()
            }
            StdButtonTightStyle {
                objectName: "acceptButton"
                visible: root.trade.canAnswer
                text: L10n.text("trade_accept")
                onClicked: root.acceptPressed()
            }
            MyImageButton {
                objectName: "declineButton"
                visible: root.trade.canAnswer
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                img: "image://art/icon_decline_trade"
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.trade.reject()
                }
            }
            StdButtonTightStyle {
                objectName: "messagesButton"
                text: L10n.text("trade_messages")
                onClicked: root.showComments = true
            }
            StdButtonTightStyle {
                objectName: "leaveButton"
                text: L10n.text("trade_leave")
                onClicked: root.closeRequested()
            }
        }

        Text {
            objectName: "tradeError"
            visible: root.trade.tradeError !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.trade.tradeError
            textFormat: Text.PlainText
            color: "#d44833"
            font: Fonts.dinRegular(15)
        }

        Text {
            visible: root.trade.opponentWishlist.length > 0
            text: L10n.text("trade_wishlist")
            color: "#ffffff"
            font: Fonts.dinBold(15)
        }
        ListView {
            visible: root.trade.opponentWishlist.length > 0
            width: parent.width
            height: 92
            orientation: ListView.Horizontal
            spacing: 6
            clip: true
            model: root.trade.opponentWishlist
            delegate: TradeCardTile {
                required property var modelData
                card: modelData
            }
        }
    }

    // The notices: the other trader left, declined, or the trade completed.
    Rectangle {
        id: tradeNotice
        objectName: "tradeNotice"
        readonly property string message: root.trade.finished ? L10n.text("trade_done_text")
                                          : root.trade.disconnected ? L10n.text("trade_disconnected")
                                          : root.trade.rejected ? L10n.text("trade_rejected") : ""
        visible: !root.searching && message !== ""
        anchors.centerIn: parent
        width: parent.width * 0.85
        height: noticeColumn.implicitHeight + 30
        radius: 12
        color: "#e61d2b3a"
        border.color: "#f3d77a"
        Column {
            id: noticeColumn
            anchors.centerIn: parent
            width: parent.width - 30
            spacing: 12
            Text {
                width: parent.width
                visible: root.trade.finished
                horizontalAlignment: Text.AlignHCenter
                text: L10n.text("trade_done_title")
                color: "#f3d77a"
                font: Fonts.dinBold(22)
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: tradeNotice.message
                color: "#ffffff"
                font: Fonts.dinRegular(17)
            }
            StdButtonStyle {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.text("OK")
                onClicked: {
                    if (root.trade.rejected && !root.trade.finished && !root.trade.disconnected)
                        root.trade.dismissRejected()
                    else
                        root.closeRequested()
                }
            }
        }
    }

    // The own cards to offer: My Cards over the copies this trade may take, under the filter state
    // the run keeps for this list, so the filters and sort set here are in force each time it is
    // built again. It covers the screen as a pushed screen does and closes on a tap on a card.
    Loader {
        anchors.fill: parent
        z: 100
        active: root.showChooser
        sourceComponent: MyCardsView {
            objectName: "ownCardsChooser"
            filters: CardFilterStates.tradeOwnCards
            pickMode: true
            multiSellModeEnabled: false
            // A list from C++ is a JavaScript array here; Qt 6.4's qmllint knows none of its methods.
            onlyInventoryIds: root.trade.chooser.map(c => c.inventoryId) // qmllint disable type
            onCardClicked: face => {
                if (face && face.inventoryId !== undefined) root.choose(face.inventoryId)
            }
            onCloseRequested: root.showChooser = false
        }
    }

    ModalCenterView {
        isPresented: root.showComments
        onDismissRequested: root.showComments = false
        Rectangle {
            width: Math.min(root.width * 0.92, 560)
            height: comments.implicitHeight + 20
            radius: 12
            color: "#1d2b3a"
            TradeCommentsDialog {
                id: comments
                anchors.top: parent.top
                width: parent.width
                textOf: type => root.trade.quickMessageText(type)
                onCommentChoosen: type => {
                    root.trade.sendQuickMessage(type)
                    root.showComments = false
                }
            }
        }
    }

    ModalCenterView {
        isPresented: root.showAcceptCheck
        onDismissRequested: root.showAcceptCheck = false
        DecisionDialogView {
            objectName: "acceptCheck"
            width: root.width * 0.85
            isDisplayed: root.showAcceptCheck
            desciption: root.acceptQuestion
            decisionText1: L10n.text("cancel").toUpperCase()
            decisionText2: L10n.text("trade_accept").toUpperCase()
            onAction1: root.showAcceptCheck = false
            onAction2: {
                root.showAcceptCheck = false
                root.trade.accept()
            }
        }
    }

    ModalView {
        isPresented: root.showCapHelp
        onDismissRequested: root.showCapHelp = false
        InfoDialogView {
            objectName: "capHelpDialog"
            isDisplayed: root.showCapHelp
            title: L10n.text("market_and_trade_levels")
            desciption: L10n.text("trade_cap_help")
            onDismissRequested: root.showCapHelp = false
        }
    }
}
