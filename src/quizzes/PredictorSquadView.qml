import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Squad
import Zorv.Cardviews
import Zorv.Quizzes

// One predictor squad on its pitch. While it is open and not voted, a tap on a slot picks a card
// from the squad's candidates (saved at once) and the send button votes; after it closes, the
// hits are marked on the pitch, with the reward and the leaderboard below.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property PredictorObservableObject model: null
    property int pickSlot: -1

    readonly property var squadInfo: model ? model.selected : ({})
    readonly property bool editable: squadInfo.open === true && squadInfo.voted !== true

    objectName: "predictorSquad"
    title: squadInfo.name || ""

    Component.onCompleted: if (root.squadInfo.hasAnswer === true) root.model.loadLeaderboard()

    function pick(slot) {
        if (!root.editable) return
        root.pickSlot = slot
        Navigator.push(root.navigation, selector, {})
    }

    Component {
        id: selector
        AllCardsView {
            pickMode: true
            readOnly: true
            onlyCardIds: root.model.cardsToChooseIds()
            showNotOwnedFilter: false
            onCardClicked: face => root.model.placeCard(root.pickSlot, face.cardId)
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + 20
        clip: true

        Column {
            id: content
            width: root.width
            spacing: 10

            ShadowText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.squadInfo.open === true ? (root.squadInfo.voted === true ? L10n.text("predictor_voted_wait")
                                                                                       : L10n.text("predictor_pick_hint"))
                                                   : L10n.text("voting_closed")
                font: Fonts.dinRegular(15)
                color: "#d0d8e0"
            }

            Item {
                width: parent.width
                height: width * 1.15
                FieldView {
                    objectName: "pitch"
                    anchors.fill: parent
                    squad: root.model ? root.model.squad : null
                    useTrash: false
                    useSwap: false
                    hideChemistry: true
                    showChemistryButton: false
                    hideFormationButton: true
                    showExpanded: true
                    // A tap only picks a card for its slot: no choosing or swapping here.
                    canTap: (selected, slot) => {
                        root.pick(slot)
                        return false
                    }
                }
            }

            PillButton {
                objectName: "sendButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.editable
                enabled: root.model !== null && !root.model.inProgress
                text: L10n.text("voting_send")
                onClicked: root.model.sendVote()
            }

            VotingStatusView {
                width: parent.width * 0.9
                anchors.horizontalCenter: parent.horizontalCenter
                model: root.model
            }

            VotingResultPanel {
                width: parent.width * 0.9
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.squadInfo.hasAnswer === true
                model: root.model
                resultText: root.squadInfo.hits !== undefined ? L10n.format("predictor_hits", [root.squadInfo.hits])
                                                              : L10n.text("voting_not_voted")
                rewardPack: root.squadInfo.voted === true ? (root.squadInfo.rewardPack || "") : ""
                claimed: root.squadInfo.claimed === true || root.model.rewardTaken
            }
        }
    }
}
