import QtQuick
import Zorv.Cardviews
import Zorv.Draft

// One row of the player chooser: the option's card revealed on the left, its club, league and
// nation fading in on the right.
Item {
    id: root

    required property int playerNum
    required property var card
    property real opactityVal: 0
    readonly property var face: CardFaces.card(card && card.cardId !== undefined ? card.cardId : 0)

    OneDraftOptionView {
        id: slot
        x: 0.15 * root.height
        width: root.height * 0.9174311926605505
        height: root.height
        delay: 0.1 * root.playerNum
        view: Component {
            CardSBView {
                face: root.face
                okPosition: true
            }
        }
    }

    LeagueClubNationView {
        x: slot.x + slot.width + 0.15 * root.height
        y: 0.1 * root.height
        width: 0.5 * root.width
        height: 0.8 * root.height
        spacing: 0.05 * root.height
        fontSize: 0.1 * root.height
        clubId: root.face.valid ? root.face.clubId : 0
        leagueId: root.face.valid ? root.face.leagueId : 0
        nationId: root.face.valid ? root.face.nationId : 0
        opacity: root.opactityVal
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: Math.round((0.2 * root.playerNum + 0.3) * 1000) }
        NumberAnimation { target: root; property: "opactityVal"; to: 1; duration: 700; easing.type: Easing.InOutQuad }
    }
}
