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

    title: L10n.text("logo_quiz_title")

    LogoLevelObservableObject { id: levels }
    LogoListObservableObject { id: hintSource }

    StackView.onActivated: levels.reload()

    Row {
        id: topRow
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        spacing: 12
        HintsView { hints: hintSource.hints }
        Rectangle {
            objectName: "rewardsButton"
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
    }

    GridView {

        id: grid
        objectName: "levelGrid"
        anchors.top: topRow.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width * 0.94
        cellWidth: width / 3
        cellHeight: cellWidth * 0.8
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
            }
            MouseArea {
                anchors.fill: parent
                enabled: !levelCell.locked
                onClicked: if (root.navigation) root.navigation.push(logoList, { levelNumber: levelCell.levelNumber })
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
