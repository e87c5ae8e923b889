import QtQuick
import Zorv.Base
import Zorv.Ui

// A reward already paid, shown in a bottom sheet: the title, the reward and an OK that closes.
Rectangle {
    id: root

    property bool isDisplayed: true
    property var rewardItem: null      // a reward item's view description, or nothing
    property string title: ""          // already localised
    signal dismissRequested

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 30
    color: AppColors.darkGreyPanel
    radius: 14

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width
        spacing: 14

        DialogHeaderView {
            width: parent.width
            title: root.title
        }
        RewardItemView {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.rewardItem !== null && root.rewardItem !== undefined
            width: 100
            height: visible ? 120 : 0
            reward: root.rewardItem || ({})
        }
        StdButtonStyle {
            objectName: "rewardDialogOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            text: L10n.text("ok").toUpperCase()
            onClicked: {
                root.isDisplayed = false
                root.dismissRequested()
            }
        }
    }
}
