import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Audio
import Zorv.Quizzes

// The ten teams of a level: a guessed team shows its flag or badge, the others only whether to
// search for a nation or a club. On the first opening after the level opened, its pack is paid.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property alias levelNumber: teamList.levelNumber
    property string paidPack: ""
    property bool claimOnShow: true

    title: L10n.text("level_title") + (levelNumber + 1)
    backgroundImage: "image://art/background_maziaje"

    TeamGuesserObservableObject { id: teamList }
    SoundEffectPlayer { id: sfx }

    Component.onCompleted: {
        if (!root.claimOnShow) return
        root.paidPack = teamList.claimLevelReward()
        if (root.paidPack.length > 0) sfx.play("applause_small")
    }

    GridView {

        id: grid
        objectName: "teamGrid"
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width * 0.94
        cellWidth: width / 4
        cellHeight: cellWidth
        clip: true
        model: teamList
        delegate: Item {
            id: cell
            required property var model
            width: grid.cellWidth
            height: grid.cellHeight
            // The team's picture alone, scaled to fit: its flag or badge once solved, the kind's
            // placeholder before.
            Image {
                objectName: "team" + cell.model.logoNumber
                anchors.fill: parent
                anchors.margins: 5
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 128
                sourceSize.height: 128
                source: "image://art/" + cell.model.image
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (root.navigation) root.navigation.push(pager, { currentIndex: cell.model.logoNumber })
            }
        }
    }

    Component {
        id: pager
        TeamGuesserTabView {
            teams: teamList
            onBackRequested: root.navigation.pop()
        }
    }

    LevelRewardOverlay {
        anchors.fill: parent
        pack: root.paidPack
        rewardView: root.paidPack.length > 0 ? teamList.packRewardView(root.paidPack) : null
        onDismissRequested: root.paidPack = ""
    }
}
