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
        // The three pills share the row equally, whatever their words, 10 apart and 10 in from the
        // sides.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 35
            Layout.bottomMargin: 10

            Row {
                id: buttonRow
                x: 10
                width: parent.width - 20
                spacing: 10
                readonly property real pillWidth: (width - 2 * spacing) / 3

                StdButtonWideStyle {
                    objectName: "duelOk"
                    width: buttonRow.pillWidth
                    text: L10n.text("ok").toUpperCase()
                    onClicked: root.dismissRequested()
                }
                StdButtonWideStyle {
                    objectName: "duelLeaderboard"
                    width: buttonRow.pillWidth
                    text: L10n.text("leaderboard").toUpperCase()
                    // The property holds a callback; Qt 6.4's qmllint cannot tell a var from a method.
                    onClicked: if (root.showLeaderboard) root.showLeaderboard() // qmllint disable type
                }
                StdButtonWideStyle {
                    objectName: "duelPlayAgain"
                    width: buttonRow.pillWidth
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
}
