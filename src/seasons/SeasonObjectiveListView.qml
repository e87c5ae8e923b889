import QtQuick
import QtQuick.Controls
import Zorv.Ui
import Zorv.Menus
import Zorv.Storage

// The objectives of one group under the group's reward; a tap on an open objective shows its dialog.
StdNavigationBar {
    id: root

    required property var seasonGroupProgress
    required property var seasonXPObservableData
    property var navigation: null
    property var chosenItem: null
    property bool modalDisplayed: false
    readonly property var group: seasonGroupProgress
    signal closeRequested

    title: group ? group.name : ""

    function openObjectiveDialog(objective) {
        if (objective.claimed) return
        root.chosenItem = objective
        root.modalDisplayed = true
    }

    // The season pictures' stadium behind the content.
    MenuPicture {
        objectName: "seasonsBackground"
        anchors.fill: parent
        name: "background_seasons"
        stretch: true
    }

    Item {
        id: content
        anchors.fill: parent

        SeasonGroupProgressRewardView {
            id: head
            anchors.horizontalCenter: parent.horizontalCenter
            width: content.width * 0.9
            height: content.width * 0.35
            seasonGroupProgress: root.group
        }

        ListView {
            id: list

            objectName: "objectiveList"
            anchors.top: head.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            spacing: 2
            model: root.group ? root.group.objectives : []
            ScrollIndicator.vertical: ScrollIndicator {}

            delegate: Item {
                id: row
                required property var modelData
                width: list.width
                height: Math.max(32, list.width * 0.11)

                MenuButtonListItemFlexStyle {
                    objectName: "objectiveButton"
                    anchors.centerIn: parent
                    width: list.width * 0.9
                    height: parent.height
                    onClicked: root.openObjectiveDialog(row.modelData)

                    SeasonObjectiveCellView {
                        width: list.width * 0.9
                        height: row.height
                        seasonObjectiveProgress: row.modelData
                    }
                }
            }
        }

        SeasonWonRewardsView {
            id: won
            screen: root
        }
    }

    ModalBottomView {
        isPresented: root.modalDisplayed
        onDismissRequested: root.modalDisplayed = false

        ObjectiveRewardsDialog {
            objectName: "objectiveDialog"
            width: 340
            visible: root.chosenItem !== null
            isDisplayed: root.modalDisplayed
            item: root.chosenItem
            seasonXPObservableData: root.seasonXPObservableData
            onCloseRequested: root.modalDisplayed = false
            onRewardsWon: rewards => won.rewards = rewards
        }
    }
}
