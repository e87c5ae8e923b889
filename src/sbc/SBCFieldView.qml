import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Sbc

// The screen of one challenge: its squad, the finish button, the requirement dialog, the
// confirmation and, once finished, the reward.
Item {
    id: root

    property string code: ""
    property string title: "SBC"
    property StackView navigation: null
    property bool showRequirements: false
    property bool showWarning: false

    SBCFieldModel {
        id: field
        code: root.code
    }

    StdNavigationBar {
        anchors.fill: parent
        title: root.title
        onBackRequested: if (root.navigation) root.navigation.pop()

        // The pitch of the squad module goes here once it is merged; until then the rules show.
        RequirementListView {
            visible: !field.finished
            anchors.centerIn: parent
            items: field.requirementItems
        }

        Column {
            visible: field.finished
            anchors.centerIn: parent
            spacing: 10
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.text("reward_sbc_completed")
                color: "white"
                font: Fonts.dinBold(27)
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: field.reward
                color: "white"
                font: Fonts.dinBold(40)
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.text("upgrade_succeeds2")
                color: "white"
                font: Fonts.dinRegular(18)
            }
        }
    }

    StdButtonTightStyle {
        visible: !field.finished
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 35
        anchors.rightMargin: 5
        text: L10n.text("finish").toUpperCase()
        onClicked: root.showRequirements = true
    }

    Rectangle {
        visible: root.showRequirements || root.showWarning
        anchors.fill: parent
        color: "#99000000"
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        visible: root.showRequirements
        anchors.centerIn: parent
        width: root.width * 0.9
        height: dialog.implicitHeight
        radius: 16
        color: Colors.fromHex("#18172c")

        SBCChallengeDialogView {
            id: dialog
            anchors.fill: parent
            reward: field.reward
            items: field.requirementItems
            hideOkButton: !field.allRequirementsFulfilled
            onDismiss: root.showRequirements = false
            onOk: {
                root.showRequirements = false;
                if (field.allRequirementsFulfilled)
                    root.showWarning = true;
            }
        }
    }

    Rectangle {
        visible: root.showWarning
        anchors.centerIn: parent
        width: 320
        height: warning.implicitHeight
        radius: 16
        color: Colors.fromHex("#18172c")

        WarningDialogView {
            id: warning
            anchors.centerIn: parent
            title: L10n.text("would_you_like_finish_sbc", "LocalizableSBC")
            description: L10n.text("sbc_massage", "LocalizableSBC")
            okText: L10n.text("yes").toUpperCase()
            onDismiss: root.showWarning = false
            onOk: {
                field.finishChallenge();
                root.showWarning = false;
            }
        }
    }
}
