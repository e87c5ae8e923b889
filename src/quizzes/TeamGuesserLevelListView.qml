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

    LogoLevelObservableObject { id: levels; quiz: "team" }

    StackView.onActivated: levels.reload()

    Rectangle {
        id: rewardsButton
        objectName: "rewardsButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 10
        width: 120
        height: 32
        radius: 16
        color: "#108ffa"
        ShadowText {
            anchors.centerIn: parent
            text: L10n.text("level_rewards")
            font: Fonts.dinBold(16)
            color: "#ffffff"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: Navigator.push(root.navigation, rewardList,
                                      { rewards: levels.rewards, backgroundImage: "background_maziaje2" })
        }
    }

    GridView {

        id: grid
        objectName: "levelGrid"
        anchors.top: rewardsButton.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width * 0.94
        cellWidth: width / 2
        cellHeight: cellWidth * 0.5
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
                anchors.fill: parent
                anchors.margins: 5
                levelNumber: cell.model.levelNumber
                challengesToUnlock: cell.model.challengesToUnlock
                challengesCompleted: cell.model.challengesCompleted
                allChallenges: cell.model.allChallenges
                unlockKey: "challenges_to_unlock"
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
