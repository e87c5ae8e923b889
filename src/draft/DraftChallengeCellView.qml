import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Draft

// One draft challenge of a level: its name, the score it asks for, and its reward or a tick.
Rectangle {
    id: root

    property string name: ""
    property int overall: 0
    property bool completed: false
    property var reward: ({}) // {kind, packCode | cardId}

    color: "#1c2326"
    radius: 10
    clip: true

    DraftChallengeInfoView {
        width: root.width * 0.7
        height: root.height
        name: root.name.toUpperCase()
        desc: L10n.format("draft_challenge_needed", [root.overall])
        hideDesc: false
    }

    Item {
        x: root.width * 0.7
        width: root.width * 0.25
        height: root.height
        Image {
            objectName: "tick"
            visible: root.completed
            anchors.centerIn: parent
            width: root.height * 0.3
            height: width
            source: "image://art/tick"
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        DraftPrizeItemView {
            objectName: "reward"
            visible: !root.completed
            anchors.centerIn: parent
            width: root.width * 0.2
            height: root.height - 20
            prize: root.reward
        }
    }
}
