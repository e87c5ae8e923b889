import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Squad
import Zorv.Packs
import Zorv.Minigames

// The result: a short wait, the bot's eleven placed one card a second, the summary of both teams
// and the reward dialog; a won card then walks out.
Item {
    id: root

    required property PackAndPlayObservableObject game
    signal backRequested

    objectName: "packAndPlayResult"

    // Waiting for the opponent.
    Column {
        visible: !root.game.showSummary && root.game.showInProgress
        anchors.centerIn: parent
        spacing: 5
        ShadowText {
            objectName: "waitingText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width * 0.9
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: L10n.text("pp_waiting_for_opponent_squad")
            font: Fonts.dinRegular(Math.max(10, root.height / 30))
            color: Colors.fromHex("#ffffff")
        }
        ZorvActivityIndicatorView {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50
            height: 50
        }
    }

    // The bot's eleven, card by card.
    Loader {
        anchors.fill: parent
        active: !root.game.showSummary && !root.game.showInProgress
        sourceComponent: FieldWithScoreView {
            objectName: "opponentField"
            squad: root.game.opponentSquad
            useTrash: false
            useSwap: false
            canTap: () => false
            emptyCardIcon: "empty_card"
            backgroundImage: "boiskozcieniem"
            onBackRequested: root.backRequested()
        }
    }

    // The summary of both teams.
    Item {
        anchors.fill: parent
        visible: root.game.showSummary
        Image {
            objectName: "summaryBackground"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            source: "image://art/maziaje2"
        }
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            MyCustomNavigationBar {
                Layout.fillWidth: true
                // The wallpaper is light: white words would vanish on it.
                titleColor: "#1c2430"
                title: L10n.text("pack_and_play")
                onBackRequested: root.backRequested()
            }
            Item { Layout.fillHeight: true }
            PackAndPlaySummaryView {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: root.width * 0.8
                Layout.preferredHeight: root.width * 0.8
                team1: root.game.teams.length > 0 ? root.game.teams[0] : ({})
                team2: root.game.teams.length > 1 ? root.game.teams[1] : ({})
            }
            Item { Layout.fillHeight: true }
        }
    }

    // The won card's walkout, after the claim.
    Loader {
        anchors.fill: parent
        z: 50
        active: root.game.showReward && root.game.isWin
        sourceComponent: Item {
            Rectangle { anchors.fill: parent; color: "#000000" }
            WalkoutView { anchors.fill: parent; card: root.game.rewardCard; forPackAndPlay: false; showSkip: false }
            MouseArea { anchors.fill: parent; onClicked: root.game.showReward = false }
        }
    }

    ModalBottomView {
        isPresented: root.game.modalDisplayed
        cancellable: true
        onDismissRequested: root.game.modalDisplayed = false

        PackAndPlayFinalDialog {
            width: root.width
            isDisplayed: root.game.modalDisplayed
            rewardItem: root.game.rewardView
            title: L10n.text(root.game.isWin ? "you_win" : "not_this_time")
            description: L10n.text("your_reward")
            onClaimed: root.game.claim()
        }
    }
}
