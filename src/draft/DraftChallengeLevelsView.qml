import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Draft

// The draft challenges: two levels of ten; a level opens once enough challenges of the one before
// are completed.
StdNavigationBar {
    id: root

    property StackView navigation: null

    title: L10n.text("draft_challenges_menu")
    backgroundImage: "image://art/background_seasons"

    signal closeRequested

    ChallengeLevelObservableObject { id: levelList }

    ListView {
        objectName: "levelRows"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: root.width * 0.92
        height: parent.height - 12
        spacing: 12
        model: levelList
        delegate: Item {
            id: cell
            required property var model
            width: ListView.view.width
            height: width * 0.3
            DraftChallengeLevelCellView {
                id: levelCell
                objectName: "level" + cell.model.levelNumber
                anchors.fill: parent
                levelNumber: cell.model.levelNumber
                challengesToUnlock: cell.model.challengesToUnlock
                challengesCompleted: cell.model.challengesCompleted
                allChallenges: cell.model.allChallenges
            }
            MouseArea {
                anchors.fill: parent
                enabled: !levelCell.locked
                onClicked: if (root.navigation) root.navigation.push(levelScreen, { levelNumber: levelCell.levelNumber })
            }
        }
    }

    Component {
        id: levelScreen
        DraftChallengesView {
            levels: levelList
            navigation: root.navigation
            onBackRequested: root.navigation.pop()
        }
    }
}
