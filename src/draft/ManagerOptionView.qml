import QtQuick
import Zorv.Cardviews
import Zorv.Draft

// One row of the manager chooser: the manager's card revealed on the left, league and nation on
// the right (a manager's club line stays empty).
Item {
    id: root

    required property int managerNum
    required property var manager // {id, name, nationId, leagueId, cardType}
    property real opactityVal: 0

    OneDraftOptionView {
        id: slot
        x: 0.15 * root.height
        width: root.height * 0.9174311926605505
        height: root.height
        delay: 0.15 * root.managerNum
        view: Component {
            ManagerSBView {
                face: root.manager && root.manager.id !== undefined
                      ? CardFaces.manager(root.manager.id, root.manager.name, root.manager.nationId, root.manager.leagueId,
                                          root.manager.cardType ? root.manager.cardType : "RARE_GOLD")
                      : ({ valid: false })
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
        clubId: 99
        leagueId: root.manager ? root.manager.leagueId : 0
        nationId: root.manager ? root.manager.nationId : 0
        opacity: root.opactityVal
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: Math.round((0.3 * root.managerNum + 0.5) * 1000) }
        NumberAnimation { target: root; property: "opactityVal"; to: 1; duration: 1000; easing.type: Easing.InOutQuad }
    }
}
