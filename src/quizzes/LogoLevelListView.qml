import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Quizzes

// The logo quiz: 15 levels of 30 logos; a level opens once enough logos are solved.
StdNavigationBar {
    id: root

    property StackView navigation: null

    backgroundImage: "image://art/background_logoquiz"

    // The bar names the quiz as the menu tile does and shows the hint balance where the coins
    // would be.
    title: "Club Quiz"
    showCoins: false

    LogoLevelObservableObject { id: levels }
    LogoListObservableObject { id: hintSource }

    StackView.onActivated: levels.reload()

    HintsView {
        parent: root
        z: 101
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: (50 - height) / 2
        hints: hintSource.hints
    }

    // The gift button at the right edge lists what each level pays.
    Item {
        id: topRow
        width: parent.width
        height: 50
        MyImageButton {
            objectName: "rewardsButton"
            anchors.right: parent.right
            anchors.rightMargin: 5
            height: 50
            width: 50
            img: "image://art/present_icon"
            MouseArea {
                anchors.fill: parent
                onClicked: Navigator.push(root.navigation, rewardList,
                                          { rewards: levels.rewards, backgroundImage: "background_maziaje2" })
            }
        }
    }

    GridView {

        id: grid
        objectName: "levelGrid"
        anchors.top: topRow.bottom
        anchors.topMargin: 5
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        // Two columns of level buttons, each 0.45 of the screen wide and half as high.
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
                onClicked: if (!levelCell.locked && root.navigation) root.navigation.push(logoList, { levelNumber: levelCell.levelNumber })
                LogoLevelCellView {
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
        id: logoList
        LogoListView {
            navigation: root.navigation
            onBackRequested: root.navigation.pop()
        }
    }

    Component {
        id: rewardList
        LogoRewardList {}
    }
}
