import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Quizzes

// The transfers quiz: ten levels of twenty careers; a level opens once enough footballers are
// named. The present button lists what each level pays.
StdNavigationBar {
    id: root

    property StackView navigation: null

    backgroundImage: "image://art/background_maziaje2"

    showCoins: false
    objectName: "transfersLevelList"
    title: L10n.text("guess_player")

    LogoLevelObservableObject { id: levels; quiz: "transfers" }

    StackView.onActivated: levels.reload()

    Item {
        id: topRow
        width: root.width
        height: 56
        MyImageButton {
            objectName: "rewardsButton"
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            height: 50
            img: "image://art/present_icon"
            MouseArea {
                anchors.fill: parent
                onClicked: Navigator.push(root.navigation, rewardList,
                                          { rewards: levels.rewards, backgroundImage: "background_logoquiz" })
            }
        }
    }

    GridView {

        id: grid
        objectName: "levelGrid"
        anchors.top: topRow.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width
        cellWidth: width / 2
        cellHeight: cellWidth / 2 + 10
        clip: true
        model: levels
        delegate: Item {
            id: cell
            required property var model
            width: grid.cellWidth
            height: grid.cellHeight
            TransfersLevelCellView {
                id: levelCell
                objectName: "level" + cell.model.levelNumber
                anchors.centerIn: parent
                width: root.width * 0.45
                height: width * 0.5
                levelNumber: cell.model.levelNumber
                challengesToUnlock: cell.model.challengesToUnlock
                challengesCompleted: cell.model.challengesCompleted
                allChallenges: cell.model.allChallenges
            }
            MouseArea {
                anchors.fill: levelCell
                enabled: !levelCell.locked
                onClicked: Navigator.push(root.navigation, playerList, { level: levelCell.levelNumber })
            }
        }
    }

    Component {
        id: playerList
        TransferListView {}
    }

    Component {
        id: rewardList
        LogoRewardList {}
    }
}
