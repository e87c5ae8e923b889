import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Audio
import Zorv.Squad
import Zorv.Draft

// The pitch of an offline draft: a formation out of five, a captain out of five, then a player out
// of five for each slot the player taps and a manager; the finished draft reports its score and
// leads to the summary.
//
// `drafPresenter` is the draft session: drawFormations(), chooseFormation(squad, code),
// captainIds(), captainPosition(index), optionIds(slot), managers(), pick(squad, slot, id),
// pickManager(squad, id), startDraft(code, newDraft) and finish(squad); offers are catalogue ids.
Item {
    id: root

    required property var drafPresenter
    required property SquadModel squadBuilder
    property bool showFormations: false
    property string title: "Draft"
    property StackView navigation: null

    property bool previewCapitans: false
    property bool previewPlayers: false
    property bool showToast: false
    property bool showCapitans: false
    property bool showPlayers: false
    property bool showManager: false
    property bool showSummary: false
    property bool useSwap: true
    property bool pulsate: false
    property int posIndex: -1
    property date clickTime: new Date()

    readonly property bool complete: squadBuilder.isFull && squadBuilder.hasManager

    signal backRequested
    signal closeRequested
    signal summaryRequested

    function asCards(ids) { return (ids || []).map(id => ({ cardId: id })) }
    function put(slot, cardId) { return root.drafPresenter.pick(root.squadBuilder, slot, cardId) }

    function formationChosen(name) {
        root.drafPresenter.chooseFormation(root.squadBuilder, name)
        root.showFormations = false
        root.clickTime = new Date()
        root.showCapitans = true
        sfx.play("player_pick_start_sound")
        root.showToast = true
    }
    function captainSlot(index) { return root.drafPresenter.captainPosition(index) }
    function captainChosen(card, index) {
        root.put(captainSlot(index), card.cardId)
        root.showCapitans = false
    }
    function captainPreview(card, index) {
        root.previewCapitans = true
        root.put(captainSlot(index), card.cardId)
    }
    function captainPreviewEnded(index) {
        root.previewCapitans = false
        if (root.showCapitans) DraftSquadEdit.removeCard(root.squadBuilder, captainSlot(index))
    }
    function slotTapped(index) {
        if (!root.useSwap) return
        if (index === -1) {
            root.showManager = true
            return
        }
        root.clickTime = new Date()
        root.posIndex = index
        root.showPlayers = true
        sfx.play("player_pick_start_sound")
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
    function finish() {
        if (root.useSwap) {
            // Stage 2, the score to "BestDraft25" and the interstitial.
            root.drafPresenter.finish(root.squadBuilder)
            root.useSwap = false
        }
        openSummary()
    }
    function openSummary() {
        root.showSummary = true
        root.summaryRequested()
        if (root.navigation) {
            root.navigation.push(summaryScreen, {})
            root.showSummary = false
        }
    }

    Component.onCompleted: {
        if (!root.showFormations && !root.drafPresenter.started)
            root.drafPresenter.startDraft(root.squadBuilder.formationName, false)
        root.useSwap = !root.drafPresenter.finished
    }

    SoundEffectPlayer { id: sfx }

    FieldWithScoreView {
        anchors.fill: parent
        squad: root.squadBuilder
        emptyCardIcon: "empty_card_draft"
        backgroundImage: "boiskozcieniem"
        hideFormationButton: true
        useTrash: false
        useSwap: root.useSwap && !root.previewCapitans && !root.previewPlayers
        onCardClicked: slot => root.slotTapped(slot)
        onBackRequested: root.backRequested()
    }

    Loader {
        anchors.fill: parent
        active: root.showFormations
        sourceComponent: ChooseFormationView {
            formationList: root.drafPresenter.drawFormations()
            onFormationChoosen: formation => root.formationChosen(formation)
        }
    }
    Loader {
        anchors.fill: parent
        active: root.showCapitans
        opacity: root.previewCapitans ? 0 : 1
        sourceComponent: ChooseDraftPlayerView {
            capitans: true
            clickTime: root.clickTime
            cards: root.asCards(root.drafPresenter.captainIds())
            onCardChoosen: (card, index) => root.captainChosen(card, index)
            onPreviewChoosen: (card, index) => root.captainPreview(card, index)
            onPreviewEnded: index => root.captainPreviewEnded(index)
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
        active: root.showManager
        sourceComponent: ChooseDraftManagerView {
            managers: root.drafPresenter.managers()
            onManagerChoosen: manager => root.managerChosen(manager)
        }
    }

    DraftFinishButton {
        objectName: "finishButton"
        visible: root.complete && !root.showPlayers && !root.showManager && !root.showCapitans
        x: 8
        y: 50
        text: L10n.text(root.useSwap ? "finish" : "summary")
        pulsing: root.useSwap
        onClicked: root.finish()
    }

    TextToast {
        text: L10n.text("press_and_hold")
        isPresented: root.showToast
        onDismissRequested: root.showToast = false
    }

    Component {
        id: summaryScreen
        DraftSummaryView {
            draftSummaryModel: DraftSummaryObject { squad: root.squadBuilder }
            navigation: root.navigation
            onBackRequested: root.navigation.pop()
        }
    }
}
