import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Ui

// Stands in for the player-pick screen until it lands: the offered cards; tapping one keeps it
// (a pack bought from a list is paid at that moment).
StdNavigationBar {
    id: root

    required property var session
    signal closeRequested

    title: L10n.text("menu_player_npicks").toUpperCase()
    onBackRequested: root.closeRequested()

    Grid {
        anchors.centerIn: parent
        columns: 3
        spacing: 8

        Repeater {
            model: root.session.pickCards

            PackCardTile {
                required property var modelData
                required property int index
                width: 110
                height: 110 * 1.09
                cardData: modelData
                TapHandler {
                    onTapped: if (root.session.keepPick(index)) root.closeRequested()
                }
            }
        }
    }
}
