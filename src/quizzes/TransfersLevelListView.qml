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
        cellHeight: cellWidth / 2
        clip: true
        model: levels
        delegate: Item {
            id: cell
            required property var model
            width: grid.cellWidth
            height: grid.cellHeight
            // The level on a list row of the kit, 0.45 of the screen wide and half as high; a
            // closed level's row does nothing.
            MenuButtonListItemStyle {
                id: levelButton
                objectName: "levelRow" + cell.model.levelNumber
                anchors.centerIn: parent
                rowWidth: root.width * 0.45
                itemRatio: 0.5
                width: rowWidth
                height: rowWidth * itemRatio
                thinStroke: true
                backgroundStrokeColor: "#000000"
                foregroundColor: "#ffffff"
                foregroundColorPressed: "#283754"
                onClicked: if (!levelCell.locked) Navigator.push(root.navigation, playerList, { level: levelCell.levelNumber })
                TransfersLevelCellView {
                    id: levelCell
                    objectName: "level" + cell.model.levelNumber
                    width: levelButton.width
                    height: levelButton.height
                    levelNumber: cell.model.levelNumber
                    challengesToUnlock: cell.model.challengesToUnlock
                    challengesCompleted: cell.model.challengesCompleted
                    allChallenges: cell.model.allChallenges
                }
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
