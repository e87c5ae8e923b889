import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Squad
import Zorv.Minigames

// The 90 seconds of squad building: a 4-4-2 over the cards drawn in the packs. The finish button
// shows once the eleven starters are placed; the clock finishes with whatever is placed.
Item {
    id: root

    required property PackAndPlayObservableObject game
    property int seconds: 0
    signal backRequested

    objectName: "packAndPlayField"

    FieldWithSelectorView {
        id: field
        anchors.fill: parent
        squad: root.game.squad
        title: L10n.text("squad")
        useTrash: true
        useSwap: true
        // Only the cards drawn in the packs, through the game's card presenter.
        ownedCards: root.game.pickerOwnedCards
        choosableCardIds: root.game.pickerCardIds
        filters: CardFilterStates.forScreen("packAndPlay")
        emptyCardIcon: "empty_card"
        backgroundImage: "boiskozcieniem"
        onBackRequested: root.backRequested()
    }

    // The card list of a slot covers the pitch with its own bar and search row: the clock keeps
    // running but steps aside, as the finish button does, until a card is picked.
    Row {
        visible: !field.showCards
        anchors.top: parent.top
        anchors.topMargin: 60
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 5
        StdButtonTightStyle {
            objectName: "finishButton"
            visible: root.game.squad.startersComplete
            text: L10n.text("finish").toUpperCase()
            onClicked: root.game.finish(root.seconds)
        }
    }
    TimerView {
        objectName: "packAndPlayTimer"
        visible: !field.showCards
        anchors.top: parent.top
        anchors.topMargin: 60
        anchors.right: parent.right
        anchors.rightMargin: 5
        duration: 90
        seconds: root.seconds
        onSecondsWritten: s => root.seconds = s
        onFinish: limit => root.game.finish(limit)
    }
}
