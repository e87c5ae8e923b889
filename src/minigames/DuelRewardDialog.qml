import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards

// The end of a duel: the won pack (already stored), close, leaderboard and play again.
Item {
    id: root

    property bool isDisplayed: false
    property var rewardItem: ({})
    property string title: ""
    property var playAgainFun: null
    property var showLeaderboard: null
    signal dismissRequested

    objectName: "duelRewardDialog"
    implicitWidth: 320
    implicitHeight: column.implicitHeight + 20

    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: root.width - 20
        spacing: 10

        DialogHeaderView {
            Layout.alignment: Qt.AlignHCenter
            isDisplayed: root.isDisplayed
            title: root.title.toUpperCase()
        }
        RewardItemView {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 120
            Layout.preferredWidth: 120
            reward: root.rewardItem
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            spacing: 10

            StdButtonWideStyle {
                text: L10n.text("ok").toUpperCase()
                onClicked: root.dismissRequested()
            }
            StdButtonWideStyle {
                text: L10n.text("leaderboard").toUpperCase()
                // The property holds a callback; Qt 6.4's qmllint cannot tell a var from a method.
                onClicked: if (root.showLeaderboard) root.showLeaderboard() // qmllint disable type
            }
            StdButtonWideStyle {
                objectName: "duelPlayAgain"
                text: L10n.text("play_again").toUpperCase()
                onClicked: {
                    root.dismissRequested()
                    // The property holds a callback; Qt 6.4's qmllint cannot tell a var from a method.
                    if (root.playAgainFun) root.playAgainFun() // qmllint disable type
                }
            }
        }
    }
}
