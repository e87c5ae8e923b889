import QtQuick
import Zorv.Ui

// The manager slot of a draft: the manager card drawn in code, or the empty draft slot.
Item {
    id: root

    property string managerName: ""

    EmptyCardFace {
        anchors.fill: parent
        visible: root.managerName === ""
        icon: "empty_card_draft"
    }
    SquadCardFace {
        anchors.fill: parent
        visible: root.managerName !== ""
        look: "gold"
        name: root.managerName
        position: "MGR"
        overall: 0
    }
}
