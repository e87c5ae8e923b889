import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Menus
import Zorv.Minigames

// The 2048 game with card tiles: the score header, the board, the finish, leaderboard and reward
// list buttons, the game-over and finish-game dialogs. The end of a game pays the board as cards.
Item {
    id: root

    property Game2048ObservableObject logic: Game2048ObservableObject {}
    property bool showRewardList: false

    objectName: "main2048"

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("_2048_game").toUpperCase()
        onBackRequested: if (root.StackView.view) root.StackView.view.pop()

        Item {
            id: area
            anchors.fill: parent

            MenuPicture {
                anchors.fill: parent
                name: "background_logoquiz"
                stretch: true
            }
            Column {
                anchors.centerIn: parent
                width: area.width
                spacing: area.height * 0.03

                Header2048View {
                    anchors.horizontalCenter: parent.horizontalCenter
                    proxy: Qt.size(area.width, area.height)
                    score: root.logic.score
                    highScore: root.logic.highScore
                }
                FactoryContentView {
                    objectName: "board2048"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(area.width, area.height * 0.62)
                    height: width
                    logic: root.logic
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: area.width * 0.12

                    MiniGameButton {
                        objectName: "finishButton"
                        img: "icon_white_finish"
                        onClicked: root.logic.onFinishButton()
                    }
                    MiniGameButton {
                        img: "icon_crown"
                        onClicked: root.logic.showLeaderboard()
                    }
                    MiniGameButton {
                        objectName: "rewardListButton"
                        img: "present_icon"
                        onClicked: root.showRewardList = true
                    }
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.showRewardList
        z: 2
        sourceComponent: Rewards2048View {
            rewards: root.logic.rewardRows()
            onBackRequested: root.showRewardList = false
        }
    }

    ModalBottomView {
        isPresented: root.logic.presentEndGameModal
        cancellable: true
        onDismissRequested: root.logic.presentEndGameModal = false

        InfoDialogView {
            width: root.width
            isDisplayed: root.logic.presentEndGameModal
            title: L10n.text("game_over")
            desciption: L10n.text("game_over")
            action: () => root.logic.confirmGameOver()
        }
    }

    ModalBottomView {
        isPresented: root.logic.showResetDialog
        cancellable: true
        onDismissRequested: root.logic.showResetDialog = false

        DecisionDialogView {
            width: root.width
            isDisplayed: root.logic.showResetDialog
            title: L10n.text("warning")
            desciption: L10n.text("finish_game")
            decisionText1: L10n.text("cancel")
            decisionText2: L10n.text("finish")
            onAction1: root.logic.showResetDialog = false
            onAction2: root.logic.finishGame()
        }
    }
}
