import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Squad
import Zorv.Sbc

// The screen of one challenge: its squad on the pitch (filled by hand from the player's own
// cards), the finish button, the requirement dialog, the confirmation and, once finished, the
// reward: the walkout of a reward card, the reward screen otherwise.
Item {
    id: root
    readonly property alias sbcField: field

    property string code: ""
    property string title: "SBC"
    property StackView navigation: null
    property bool showRequirements: false
    property bool showWarning: false

    signal backRequested

    function goBack() {
        if (root.navigation)
            root.navigation.pop();
        else
            root.backRequested();
    }

    // The challenge's own saved squad: owned cards by inventory id, no bench, saved on every edit.
    SquadModel {
        id: squadModel
    }
    Component.onCompleted: if (root.code !== "") squadModel.loadSaved("sbc_" + root.code, false, false, true)

    SBCFieldModel {
        id: field
        code: root.code
        squad: squadModel
    }

    // The club's cards off the market, listed on the tapped slot's position under the filter
    // state the run keeps for this challenge, narrowed to what its requirements ask for.
    FieldWithSelectorView {
        id: pitch
        objectName: "pitch"
        visible: !field.finished
        anchors.fill: parent
        squad: squadModel
        title: root.title
        useTrash: true
        useSwap: true
        showChemistryButton: true
        emptyCardIcon: "empty_card_sbc"
        statsMode: false
        backgroundImage: "boiskozcieniem"
        filters: {
            // Set again on every change of the squad, so the preset holds after the player
            // switched it off in the list.
            void field.requirementItems;
            return root.code !== "" ? field.presetFilters(CardFilterStates.forScreen("sbc_" + root.code)) : null;
        }
        onBackRequested: root.goBack()
    }

    StdButtonTightStyle {
        objectName: "finishButton"
        visible: !field.finished && field.canFinish && !pitch.showCards
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 35
        anchors.rightMargin: 5
        text: L10n.text("finish").toUpperCase()
        onClicked: root.showRequirements = true
    }

    Loader {
        objectName: "rewardLoader"
        anchors.fill: parent
        active: field.finished
        sourceComponent: SBCRewardScreen {
            code: root.code
            onBackRequested: root.goBack()
        }
    }

    Rectangle {
        visible: root.showRequirements || root.showWarning
        anchors.fill: parent
        color: "#99000000"
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        objectName: "requirementsDialog"
        visible: root.showRequirements
        anchors.centerIn: parent
        width: root.width * 0.9
        height: dialog.implicitHeight
        radius: 16
        color: Colors.fromHex("#18172c")

        SBCChallengeDialogView {
            id: dialog
            objectName: "exchangeDialog"
            anchors.fill: parent
            // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
            reward: field.rewardKind === "pack" ? (field.rewardPack.name || field.reward) // qmllint disable type
                  : field.rewardKind === "card" ? field.rewardCard.overall + " " + field.rewardCard.name
                  : field.reward
            rewardView: field.rewardView
            items: field.requirementItems
            hideOkButton: !field.allRequirementsFulfilled
            onDismiss: root.showRequirements = false
            onOk: {
                root.showRequirements = false;
                if (field.allRequirementsFulfilled) {
                    warning.note = field.leavingWarning();
                    root.showWarning = true;
                }
            }
        }
    }

    Rectangle {
        objectName: "warningDialog"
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
