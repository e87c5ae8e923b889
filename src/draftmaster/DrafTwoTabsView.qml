import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Squad

// The two squads of a finished ranked match, the player's first; nothing can be moved.
Item {
    id: root

    required property SquadModel squadBuilder1
    required property SquadModel squadBuilder2
    signal backRequested

    objectName: "drafTwoTabsView"

    MyTabView {
        anchors.fill: parent
        allowDragging: false
        tabs: [
            { icon: "icon_club", iconFilled: "icon_club_filled", title: L10n.text("your_squad") },
            { icon: "icon_club", iconFilled: "icon_club_filled", title: L10n.text("opponent_squad") }
        ]
        pageDelegate: Component {
            FieldWithScoreView {
                required property int index
                width: ListView.view.width
                height: ListView.view.height
                squad: index === 0 ? root.squadBuilder1 : root.squadBuilder2
                useTrash: false
                useSwap: false
                emptyCardIcon: "empty_card_draft"
                backgroundImage: "boiskozcieniem"
                onBackRequested: root.backRequested()
            }
        }
    }
}
