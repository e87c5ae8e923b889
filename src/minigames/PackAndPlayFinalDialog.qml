import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards

// Closes a pack-and-play game: won or not, and what the player gets. The reward was paid with the
// result; claiming closes the dialog first and then lets the result screen present the reward.
Item {
    id: root

    property bool isDisplayed: false
    property var rewardItem: ({})
    property string title: ""
    property string description: ""
    signal claimed

    objectName: "packAndPlayFinalDialog"
    implicitWidth: 320
    implicitHeight: column.implicitHeight + 10

    ColumnLayout {
        id: column
        width: root.width
        spacing: 10

        DialogHeaderView {
            Layout.alignment: Qt.AlignHCenter
            isDisplayed: root.isDisplayed
            title: root.title
        }
        Text {
            Layout.fillWidth: true
            leftPadding: 16
            rightPadding: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.description
            color: Colors.fromHex("#ffffff")
            font: Fonts.dinRegular(20)
        }
        RewardItemView {
            objectName: "packAndPlayReward"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 120
            Layout.preferredWidth: 120
            reward: root.rewardItem
        }
        StdButtonStyle {
            objectName: "claimButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 100
            Layout.bottomMargin: 10
            // The words shrink into the 100 points rather than lose letters.
            minimumScale: 0.5
            text: L10n.text("claim_reward").toUpperCase()
            onClicked: root.claimed()
        }
    }
}
