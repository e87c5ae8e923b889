import QtQuick
import QtQuick.Controls
import Zorv.Ui
import Zorv.Seasons

// The objectives tab: one cell per objective group. A tap opens the group's objectives, or claims
// the group's reward once every objective of it is claimed.
Item {
    id: root

    required property int seasonNum
    required property var seasonXPObservableData
    property var navigation: null
    property real itemRatio: 0.3
    property bool showDialog: false
    // The whole screen this list lies in: what opens over the list covers it, bar included.
    property Item screen: null
    property var model: SeasonObservableObject { seasonNum: root.seasonNum }
    readonly property var season: seasonXPObservableData
    // The objective list when there is no navigation stack to push it on.
    property var openedGroup: null

    function openOrClaimGroup(group) {
        if (root.season.openOrClaimGroup(group) === "reward") {
            won.rewards = group.rewardItems
            return
        }
        if (root.navigation)
            Navigator.push(root.navigation, objectivesScreen, {seasonGroupProgress: group})
        else
            root.openedGroup = group
    }

    Component {
        id: objectivesScreen
        SeasonObjectiveListView {
            seasonXPObservableData: root.season
            navigation: root.navigation
        }
    }

    SeasonNotActiveView {
        id: notice
        objectName: "notActiveNotice"
        width: parent.width
        visible: !root.season.active
        height: visible ? implicitHeight : 0
        onActivateRequested: root.showDialog = true
    }

    ListView {
        id: list

        objectName: "groupList"
        anchors.top: notice.bottom
        anchors.topMargin: 5
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        spacing: 8
        model: root.model.seasonObjectiveGroups
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: Item {
            id: row
            required property var modelData
            width: list.width
            height: list.width * 0.9 * root.itemRatio

            MenuButtonListItemFlexStyle {
                objectName: "groupButton"
                anchors.centerIn: parent
                width: list.width * 0.9
                height: parent.height
                onClicked: root.openOrClaimGroup(row.modelData)

                SeasonObjectiveGroupCellView {
                    width: list.width * 0.9
                    height: row.height
                    seasonObjectiveGroupProgress: row.modelData
                }
            }
        }
    }

    Loader {
        objectName: "inlineObjectives"
        // Over the whole screen, so the group's list shows its own bar in place of the season's.
        parent: root.screen ? root.screen : root
        anchors.fill: parent
        z: 200
        active: root.openedGroup !== null
        sourceComponent: Rectangle {
            color: "#0e1622"
            SeasonObjectiveListView {
                anchors.fill: parent
                seasonGroupProgress: root.openedGroup
                seasonXPObservableData: root.season
                onBackRequested: root.openedGroup = null
            }
        }
    }

    SeasonWonRewardsView {
        id: won
        screen: root.screen
    }

    ChangeSeasonDialogView {
        showDialog: root.showDialog
        onCloseRequested: root.showDialog = false
        seasonXPObservableData: root.season
    }
}
