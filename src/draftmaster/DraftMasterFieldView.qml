import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Audio
import Zorv.Squad
import Zorv.Draft
import Zorv.Draftmaster

// The draft of a ranked match: the match's offer on the pitch, a picker per place and one for the
// manager, against a 120-second clock. The squad goes to the model once, whichever comes first of
// the finish button, the clock running out or the pitch going away.
Item {
    id: root

    required property DraftMasterObservableData model
    property bool previewPlayers: false
    property bool showPlayers: false
    property bool showManager: false
    property bool pulsate: false
    property int posIndex: -1
    property int seconds: 0
    property date clickTime: new Date()
    readonly property bool useSwap: !pitch.draftFinished
    signal draftFinished(int seconds)
    // The pitch's back arrow: leaving hands the squad over as it stands (see pitch.disappear).
    signal backRequested

    objectName: "draftMasterFieldView"

    function asCards(ids) { return (ids || []).map(id => ({ cardId: id })) }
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

    DraftMasterPitch {
        id: pitch
        model: root.model
        onFinished: seconds => root.draftFinished(seconds)
    }
    Component.onDestruction: pitch.disappear(root.seconds)

    SoundEffectPlayer { id: sfx }

    FieldWithScoreView {
        id: field
        anchors.fill: parent
        squad: pitch.squad
        emptyCardIcon: "empty_card_draft"
        backgroundImage: "boiskozcieniem"
        useTrash: false
        useSwap: root.useSwap && !root.previewPlayers
        onCardClicked: slot => root.slotTapped(slot)
        onBackRequested: root.backRequested()
    }

    // Below the pitch's header, clear of its back button.
    Column {
        x: 5
        y: field.headerHeight + 4
        spacing: 10
        TimerView {
            objectName: "clock"
            leftPadding: 30
            height: 50
            duration: 120
            seconds: root.seconds
            onSecondsWritten: s => root.seconds = s
            onFinish: pitch.timeUp()
        }
        StdButtonTightStyle {
            id: finishButton
            objectName: "finishButton"
            visible: root.useSwap && pitch.canFinish
            text: L10n.text("finish")
            scale: root.pulsate ? 0.9 : 1.2
            Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
            onClicked: pitch.finish(root.seconds)
        }
    }
    Timer {
        interval: 1000
        repeat: true
        running: finishButton.visible
        onTriggered: root.pulsate = !root.pulsate
    }

    Loader {
        anchors.fill: parent
        active: root.showManager
        sourceComponent: ChooseDraftManagerView {
            managers: pitch.managers()
            onManagerChoosen: manager => {
                pitch.pickManager(manager.id)
                root.showManager = false
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: root.showPlayers
        opacity: root.previewPlayers ? 0 : 1
        sourceComponent: ChooseDraftPlayerView {
            capitans: false
            clickTime: root.clickTime
            cards: root.asCards(pitch.optionIds(root.posIndex))
            onCardChoosen: card => {
                pitch.pick(root.posIndex, card.cardId)
                root.showPlayers = false
            }
            onPreviewChoosen: card => {
                root.previewPlayers = true
                pitch.preview(root.posIndex, card.cardId)
            }
            onPreviewEnded: {
                root.previewPlayers = false
                pitch.previewEnded()
            }
        }
    }
}
