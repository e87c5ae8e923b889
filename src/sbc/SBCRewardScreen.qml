import QtQuick
import Zorv.Ui
import Zorv.Packs
import Zorv.Sbc
import Zorv.Rewards

// What a finished challenge or a claimed group pays, full screen: the walkout of a reward card,
// the reward view of a pack or coins. It stays until the player goes back.
Item {
    id: root

    property string code: ""

    signal backRequested

    SBCFieldModel {
        id: challenge
        code: root.code
    }

    Loader {
        anchors.fill: parent
        sourceComponent: challenge.rewardKind === "card" ? walkoutReward : plainReward
    }
    Component {
        id: walkoutReward
        WalkoutView {
            card: challenge.rewardCard
            forPackAndPlay: false
            showSkip: false
        }
    }
    Component {
        id: plainReward
        ShowRewardSBCView {
            objectName: "sbcRewards"
            rewards: [challenge.rewardView]
            onCloseRequested: root.backRequested()
        }
    }

    Item {
        objectName: "rewardBack"
        width: 60
        height: 50
        GlyphIcon {
            anchors.centerIn: parent
            width: 20
            height: 20
            glyph: "chevron.left"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.backRequested()
        }
    }
}
