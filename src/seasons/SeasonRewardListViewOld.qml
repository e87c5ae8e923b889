import QtQuick
import QtQuick.Controls
import Zorv.Ui

// The reward track of a one-line season.
Item {
    id: root

    required property int seasonNum
    required property var seasonXPObservableData
    property bool showDialog: false
    // The whole screen this list lies in: what opens over the list covers it, bar included.
    property Item screen: null
    property int seasonPrice: 2000000
    readonly property var season: seasonXPObservableData

    SeasonRewardListHeader {
        id: header
        y: 5
        width: parent.width
        seasonXPObservableData: root.season
    }
    SeasonNotActiveView {
        id: notice
        objectName: "notActiveNotice"
        anchors.top: header.bottom
        width: parent.width
        visible: !root.season.active
        height: visible ? implicitHeight : 0
        onActivateRequested: root.showDialog = true
    }

    ListView {
        id: list

        objectName: "rewardList"
        anchors.top: notice.bottom
        anchors.topMargin: 5
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: root.season.levels
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: SeasonRewardCellView {
            required property var modelData
            width: list.width
            height: list.width * 0.3
            seasonXPObservableData: root.season
            seasonRewardProgress: modelData
            onRewardsWon: rewards => won.rewards = rewards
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
