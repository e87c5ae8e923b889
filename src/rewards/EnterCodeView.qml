import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Rewards

// The redeem-code screen: the install code, a field and a redeem button; a redeemed code's
// rewards (paid here once) are shown on the reward screen.
StdNavigationBar {
    id: root

    signal closeRequested

    implicitWidth: 390
    implicitHeight: 844
    title: L10n.text("enter_code_title")
    onBackRequested: root.closeRequested()

    EnterCodeModel { id: codes }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.85
        spacing: 18

        Text {
            objectName: "installCode"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: codes.installCode.length > 0
            text: L10n.format("enter_code_install", [codes.installCode])
            color: "#c8cbd6"
            font: Fonts.dinRegular(16)
        }
        KitTextField {
            id: field
            objectName: "codeField"
            width: parent.width
            height: 48
            placeholderText: L10n.text("enter_code_placeholder")
            fontSize: 22
            boldText: true
            horizontalAlignment: Text.AlignHCenter
            inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
            maximumLength: 32
            onAccepted: codes.redeem(text)
        }
        StdButtonStyle {
            objectName: "redeemButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            enabled: !codes.inProgress && field.text.length > 0
            opacity: enabled ? 1 : 0.5
            text: L10n.text("enter_code_redeem").toUpperCase()
            onClicked: codes.redeem(field.text)
        }
        CenteredLoadingIndicator { visible: codes.inProgress }
        Text {
            objectName: "codeError"
            width: parent.width
            visible: codes.error.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: codes.error
            color: "#ff8a80"
            font: Fonts.dinRegular(17)
        }
        Text {
            objectName: "codeMessage"
            width: parent.width
            visible: codes.message.length > 0
            horizontalAlignment: Text.AlignHCenter
            text: codes.message
            color: "#7fe08f"
            font: Fonts.dinBold(18)
        }
    }

    // One card is revealed with a walkout; anything else is listed.
    RewardWalkoutView {
        id: walkout
        objectName: "codeWalkout"
        anchors.fill: parent
        z: 11
        cardId: codes.rewards.length === 1 && codes.rewards[0].kind === "card" ? codes.rewards[0].cardId : 0
        onCloseRequested: codes.dismissRewards()
    }

    ShowRewardView {
        objectName: "codeRewards"
        anchors.fill: parent
        z: 10
        visible: codes.rewards.length > 0 && !walkout.visible
        rewards: codes.rewards
        onCloseRequested: codes.dismissRewards()
    }
}
