import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Quizzes

// The team guesser: 14 levels of 10 teams; a level opens once enough teams are guessed.
StdNavigationBar {
    id: root

    property StackView navigation: null

    title: L10n.text("guess_team")
    backgroundImage: "image://art/background_seasons"

    LogoLevelObservableObject { id: levels; quiz: "team" }

    StackView.onActivated: levels.reload()

    // The gift button at the right edge lists what each level pays.
    Item {
        id: rewardsButton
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
                                          { rewards: levels.rewards, backgroundImage: "maziaje2" })
            }
        }
    }

    GridView {

        id: grid
        objectName: "levelGrid"
        anchors.top: rewardsButton.bottom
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
                onClicked: if (!levelCell.locked && root.navigation) root.navigation.push(teamList, { levelNumber: levelCell.levelNumber })
                LogoLevelCellView {
                    id: levelCell
                    objectName: "level" + cell.model.levelNumber
                    width: levelButton.width
                    height: levelButton.height
                    boldCount: true
                    levelNumber: cell.model.levelNumber
                    challengesToUnlock: cell.model.challengesToUnlock
                    challengesCompleted: cell.model.challengesCompleted
                    allChallenges: cell.model.allChallenges
                }
            }
        }
    }

    Component {
        id: teamList
        TeamGuesserListView {
            navigation: root.navigation
            onBackRequested: root.navigation.pop()
        }
    }

    Component {
        id: rewardList
        LogoRewardList {}
    }
}
