import QtQuick
import Zorv.Packs
import Zorv.Audio
import Zorv.Ui

// Up to nine results in three rows of three; on appearance all nine slots turn face up at once
// and each cell slides in from the right with its own delay, so the rows fill one after another.
Item {
    id: root

    required property var session
    property real ratio: 1 / 1.09

    readonly property var cards: session.cards
    readonly property var visible_: session.visibleCards

    Component.onCompleted: {
        session.revealFirstNine()
        player.play("cards_clicks")
    }

    SoundEffectPlayer {
        id: player
    }

    Column {
        anchors.centerIn: parent
        spacing: 0

        Repeater {
            model: 3

            Row {
                id: rowItem
                required property int index
                readonly property int row: index
                spacing: 0

                Repeater {
                    model: 3

                    Item {
                        id: cell
                        required property int index
                        readonly property int slot: index + 3 * rowItem.row
                        // Only slots inside the results and inside the visibility list are drawn.
                        readonly property bool shown: slot < root.cards.length && slot < root.visible_.length
                                                      && root.visible_[slot] === true
                        width: root.width / 3
                        height: root.height / 3

                        PackCardTile {
                            id: tile
                            objectName: "slot" + cell.slot
                            visible: cell.shown
                            // Fitted into the cell at the card's aspect ratio.
                            width: Math.min(parent.width * 0.96, parent.height * 0.96 * root.ratio)
                            height: width / root.ratio
                            anchors.verticalCenter: parent.verticalCenter
                            x: (parent.width - width) / 2 + slideX
                            property real slideX: root.width
                            // A card waiting for its turn is not yet on stage: parked one width to
                            // the right, its edge would show at the window's side.
                            opacity: slideX < root.width ? 1 : 0
                            cardData: cell.slot < root.cards.length ? root.cards[cell.slot] : ({})
                            SequentialAnimation {
                                running: cell.shown
                                PauseAnimation { duration: (cell.index + 2 * rowItem.row) * 200 }
                                NumberAnimation { target: tile; property: "slideX"; to: 0; duration: 300; easing.type: Easing.InOutQuad }
                            }
                            TapHandler { onTapped: root.session.select(cell.slot) }
                        }
                    }
                }
            }
        }
    }
}
