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
            LogoLevelCellView {
                id: levelCell
                objectName: "level" + cell.model.levelNumber
                anchors.centerIn: parent
                width: root.width * 0.45
                height: grid.cellHeight - 5
                boldCount: true
                levelNumber: cell.model.levelNumber
                challengesToUnlock: cell.model.challengesToUnlock
                challengesCompleted: cell.model.challengesCompleted
                allChallenges: cell.model.allChallenges
            }
            MouseArea {
                anchors.fill: parent
                enabled: !levelCell.locked
                onClicked: if (root.navigation) root.navigation.push(teamList, { levelNumber: levelCell.levelNumber })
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
