import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Rewards

// The daily reward as the menus open it: the dialog over the app background; a claim shows
// "reward_added" for three seconds.
StdNavigationBar {
    id: root

    signal closeRequested

    implicitWidth: 390
    implicitHeight: 844
    title: L10n.text("daily_reward")
    onBackRequested: root.closeRequested()

    DailyRewardsNewView {
        id: dialog
        anchors.centerIn: parent
        width: Math.min(parent.width - 20, 380)
        claimedAction: function() { added.visible = true; hide.restart() }
        onDismissRequested: root.closeRequested()
    }
    Text {
        id: added
        objectName: "rewardAdded"
        visible: false
        anchors.top: dialog.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        text: L10n.text("reward_added")
        color: "#7fe08f"
        font: Fonts.dinBold(20)
    }
    Timer { id: hide; interval: 3000; onTriggered: added.visible = false }
}
