import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Audio
import Zorv.Quizzes

// The 30 logos of a level. On the first opening after the level opened, its pack is paid, with
// the reward dialog and applause.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property alias levelNumber: logoList.levelNumber
    property string paidPack: ""
    property bool claimOnShow: true

    backgroundImage: "image://art/background_maziaje2"

    title: L10n.text("level_title") + (levelNumber + 1)
    showCoins: false

    LogoListObservableObject { id: logoList }
    SoundEffectPlayer { id: sfx }

    Component.onCompleted: {
        if (!root.claimOnShow) return
        root.paidPack = logoList.claimLevelReward()
        if (root.paidPack.length > 0) sfx.play("applause_small")
    }

    // The hint balance at the right end of the bar, where the coins would be.
    HintsView {
        parent: root
        z: 101
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: (50 - height) / 2
        hints: logoList.hints
    }

    GridView {

        id: grid
        objectName: "logoGrid"
        anchors.top: parent.top
        anchors.topMargin: 5
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width * 0.94
        cellWidth: width / 4
        cellHeight: cellWidth
        clip: true
        model: logoList
        delegate: Item {
            id: cell
            required property var model
            width: grid.cellWidth
            height: grid.cellHeight
            LogoCellView {
                objectName: "logo" + cell.model.logoNumber
                anchors.fill: parent
                anchors.margins: 5
                image: cell.model.image
                mask: cell.model.mask
                solved: cell.model.solved
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (root.navigation) root.navigation.push(pager, { currentIndex: cell.model.logoNumber })
            }
        }
    }

    Component {
        id: pager
        LogosTabView {
            logos: logoList
            onBackRequested: root.navigation.pop()
        }
    }

    LevelRewardOverlay {
        anchors.fill: parent
        pack: root.paidPack
        rewardView: root.paidPack.length > 0 ? logoList.packRewardView(root.paidPack) : null
        onDismissRequested: root.paidPack = ""
    }
}
