import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Draft

// The ten challenges of one level; a tap opens the challenge's pitch.
StdNavigationBar {
    id: root

    property int levelNumber: 1
    property var levels: null
    property StackView navigation: null

    title: (L10n.text("level") + " " + levelNumber).toUpperCase()
    backgroundImage: "image://art/background_seasons"

    signal closeRequested

    ChallengeObservableObject {
        id: challenges
        levelNumber: root.levelNumber
        challengeLevelObservableObject: root.levels
    }

    ListView {
        objectName: "challengeRows"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: root.width * 0.92
        height: parent.height - 12
        spacing: 10
        clip: true
        model: challenges
        delegate: Item {
            id: cell
            required property int index
            required property var model
            width: ListView.view.width
            height: width * 0.27
            DraftChallengeCellView {
                objectName: "challenge" + cell.index
                anchors.fill: parent
                name: cell.model.title
                overall: cell.model.overall
                completed: cell.model.completed
                reward: cell.model.reward
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (root.navigation)
                    root.navigation.push(challengeScreen, { levelNumber: root.levelNumber, position: cell.index })
            }
        }
    }

    Component {
        id: challengeScreen
        ChallengeDraftView {
            navigation: root.navigation
            onBackRequested: root.navigation.pop()
            onCompleted: (level, position) => challenges.completeChallenge(level, position)
        }
    }
}
