import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Audio
import Zorv.Rewards
import Zorv.Packs
import Zorv.Quizzes

// The twenty footballers of a level. The first opening after the level opened pays its pack,
// with confetti, applause and the reward dialog; naming the twentieth says the level is done.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property alias level: players.level
    property string paidPack: ""
    property bool claimOnShow: true
    property bool showLevelCompleted: false

    backgroundImage: "image://art/background_logoquiz"

    showCoins: false
    objectName: "transferList"
    title: L10n.text("level_title") + (level + 1)

    TransferObservableObject {
        id: players
        onLevelCompleted: root.showLevelCompleted = true
    }
    OneTransferObservableObject { id: faces }
    SoundEffectPlayer { id: sfx }

    Component.onCompleted: {
        if (!root.claimOnShow) return
        root.paidPack = players.claimLevelReward()
        if (root.paidPack.length > 0) sfx.play("applause_small")
    }

    GridView {

        id: grid
        objectName: "playerGrid"
        anchors.top: parent.top
        anchors.topMargin: 5
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width * 0.96
        cellWidth: width / 4
        cellHeight: cellWidth
        clip: true
        model: players
        delegate: Item {
            id: cell
            required property var model
            width: grid.cellWidth
            height: grid.cellHeight
            TransferCellView {
                objectName: "player" + cell.model.logoNumber
                anchors.fill: parent
                anchors.margins: 5
                firstClub: cell.model.firstClub
                lastClub: cell.model.lastClub
                completed: cell.model.completed
                realBadges: faces.realBadges
            }
            MouseArea {
                anchors.fill: parent
                onClicked: Navigator.push(root.navigation, pager,
                                          { level: players.level, currentIndex: cell.model.logoNumber })
            }
        }
    }

    Component {
        id: pager
        TransfersTabView {}
    }

    Rectangle {
        objectName: "levelCompletedBanner"
        anchors.centerIn: parent
        width: root.width * 0.8
        height: 120
        radius: 14
        visible: root.showLevelCompleted && root.paidPack.length === 0
        color: "#e0101416"
        border.color: "#3fbf5f"
        border.width: 2
        Column {
            anchors.centerIn: parent
            spacing: 8
            ShadowText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.text("transfers_level_completed")
                font: Fonts.dinBold(24)
                color: "#ffffff"
            }
            ShadowText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.text("transfers_level_completed_desc")
                font: Fonts.dinRegular(16)
                color: "#d0d8e0"
            }
        }
        MouseArea { anchors.fill: parent; onClicked: root.showLevelCompleted = false }
    }

    LevelRewardOverlay {
        anchors.fill: parent
        pack: root.paidPack
        rewardView: root.paidPack.length > 0 ? players.packRewardView(root.paidPack) : null
        onDismissRequested: root.paidPack = ""
    }
}
