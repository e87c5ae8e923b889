import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Audio
import Zorv.Squad
import Zorv.Rewards
import Zorv.Draft

// The pitch of one draft challenge: the formation is the challenge's, the 23 slots and the manager
// are filled from its fixed offers in any order, and the draft only finishes once its score reaches
// the challenge's minimum; finishing pays the reward once.
//
// `drafPresenter` is the challenge's draft session: optionIds(slot), managers(), pick(squad, slot,
// id), pickManager(squad, id), score(squad) and finish(squad), which records the completion and
// pays the reward once. `rewardItem` is that reward's view, for the reward screen.
Item {
    id: root

    required property var drafPresenter
    required property SquadModel squadBuilder
    property int minDraftOverall: 0
    property var rewardItem: ({})
    property string title: ""
    property StackView navigation: null

    property bool previewPlayers: false
    property bool showPlayers: false
    property bool showManager: false
    property bool useSwap: true
    property int posIndex: -1
    property bool isRewardActive: false
    property bool showFinishDialog: false
    property date clickTime: new Date()

    // Re-read whenever the squad's numbers change.
    readonly property int draftScore: squadBuilder.score >= 0 ? drafPresenter.score(squadBuilder) : 0
    readonly property bool canFinish: squadBuilder.isFull && squadBuilder.hasManager && draftScore >= minDraftOverall

    signal backRequested
    signal closeRequested

    function asCards(ids) { return (ids || []).map(id => ({ cardId: id })) }
    function put(slot, cardId) { return root.drafPresenter.pick(root.squadBuilder, slot, cardId) }

    function slotTapped(index) {
        if (!root.useSwap) return
        if (index === -1) {
            root.showManager = true
            return
        }
        root.clickTime = new Date()
        root.posIndex = index
        sfx.play("player_pick_start_sound")
        root.showPlayers = true
    }
    function playerChosen(card) {
        root.put(root.posIndex, card.cardId)
        root.showPlayers = false
    }
    function playerPreview(card) {
        root.previewPlayers = true
        root.put(root.posIndex, card.cardId)
        root.squadBuilder.chosenIndex = root.posIndex
    }
    function playerPreviewEnded() {
        root.previewPlayers = false
        if (root.showPlayers) DraftSquadEdit.removeCard(root.squadBuilder, root.posIndex)
        root.squadBuilder.chosenIndex = -1
    }
    function managerChosen(manager) {
        root.drafPresenter.pickManager(root.squadBuilder, manager.id)
        root.showManager = false
    }
    function finishPressed() {
        if (!root.useSwap) return
        if (!root.canFinish) {
            root.showFinishDialog = true
            return
        }
        if (!root.drafPresenter.finish(root.squadBuilder)) return
        root.isRewardActive = true
        root.useSwap = false
    }

    SoundEffectPlayer { id: sfx }

    FieldWithScoreView {
        anchors.fill: parent
        squad: root.squadBuilder
        emptyCardIcon: "empty_card_draft"
        backgroundImage: "boiskozcieniem"
        hideFormationButton: true
        useTrash: false
        useSwap: root.useSwap && !root.previewPlayers
        onCardClicked: slot => root.slotTapped(slot)
        onBackRequested: root.backRequested()
    }

    // The number the challenge asks for, as it stands now: the rating and chemistry of the header
    // alone do not tell the player how far the squad is from the minimum.
    Rectangle {
        objectName: "draftScorePill"
        visible: root.useSwap && !root.showPlayers && !root.showManager
        anchors.horizontalCenter: parent.horizontalCenter
        y: 74
        width: scoreText.implicitWidth + 24
        height: 24
        radius: 12
        color: "#cc10161a"
        border.color: root.draftScore >= root.minDraftOverall ? "#56d04b" : "#4a4a5c"
        Text {
            id: scoreText
            objectName: "draftScoreText"
            anchors.centerIn: parent
            text: L10n.text("draft_score").toUpperCase() + "  " + root.draftScore + " / " + root.minDraftOverall
            textFormat: Text.PlainText
            color: root.draftScore >= root.minDraftOverall ? "#56d04b" : "#ffffff"
            font: Fonts.dinBold(14)
        }
    }

    DraftFinishButton {
        objectName: "finishButton"
        visible: root.useSwap && !root.showPlayers && !root.showManager
        x: 8
        y: 50
        text: L10n.text("finish")
        pulsing: root.canFinish
        onClicked: root.finishPressed()
    }

    Loader {
        anchors.fill: parent
        active: root.showManager
        sourceComponent: ChooseDraftManagerView {
            managers: root.drafPresenter.managers()
            onManagerChoosen: manager => root.managerChosen(manager)
        }
    }
    Loader {
        anchors.fill: parent
        active: root.showPlayers
        opacity: root.previewPlayers ? 0 : 1
        sourceComponent: ChooseDraftPlayerView {
            capitans: false
            clickTime: root.clickTime
            cards: root.asCards(root.drafPresenter.optionIds(root.posIndex))
            onCardChoosen: card => root.playerChosen(card)
            onPreviewChoosen: card => root.playerPreview(card)
            onPreviewEnded: root.playerPreviewEnded()
        }
    }

    Loader {
        anchors.fill: parent
        active: root.isRewardActive
        sourceComponent: ShowRewardView {
            objectName: "rewardScreen"
            rewards: [root.rewardItem]
            onCloseRequested: {
                root.isRewardActive = false
                root.closeRequested()
            }
        }
    }


    ModalCenterView {
        isPresented: root.showFinishDialog
        onDismissRequested: root.showFinishDialog = false

        Decision3DialogView {
            width: root.width * 0.85
            isDisplayed: root.showFinishDialog
            title: L10n.text("finish")
            desciption: L10n.format("draft_challenge_exit", [root.minDraftOverall])
            decisionText1: L10n.text("cancel").toUpperCase()
            decisionText2: L10n.text("back").toUpperCase()
            decisionText3: L10n.text("restart").toUpperCase()
            onAction1: root.showFinishDialog = false
            onAction2: {
                root.showFinishDialog = false
                root.backRequested()
            }
            onAction3: {
                root.squadBuilder.clear()
                root.showFinishDialog = false
            }
        }
    }
}
