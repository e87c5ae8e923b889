import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui

// The reward track of a two-line season: the paid line (with its price until bought) and the free line.
Item {
    id: root

    required property int seasonNum
    required property var seasonXPObservableData
    property bool showDialog: false
    // The whole screen this list lies in: what opens over the list covers it, bar included.
    property Item screen: null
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

    Row {
        id: titles

        anchors.top: notice.bottom
        anchors.topMargin: 5
        width: parent.width
        height: 40

        Item {
            width: parent.width * 0.485
            height: 40
            ShadowText {
                anchors.centerIn: parent
                visible: root.season.paidSeasonPaid
                text: L10n.text("Premium")
                font: Fonts.dinBold(25)
            }
            StdButtonStyle {
                objectName: "priceButton"
                anchors.centerIn: parent
                visible: !root.season.paidSeasonPaid
                width: 120
                contentItem: Item {
                    CoinAmountView {
                        anchors.centerIn: parent
                        value: 2000000
                        fontSize: 20
                        paddingTopBottom: 5
                        color: "#ffffff"
                    }
                }
                onClicked: root.season.openBuyPassDialog()
            }
        }
        Item { width: parent.width * 0.03; height: 40 }
        Item {
            width: parent.width * 0.485
            height: 40
            ShadowText {
                anchors.centerIn: parent
                text: L10n.text("Standard")
                font: Fonts.dinBold(25)
            }
        }
    }

    ListView {
        id: list

        objectName: "rewardList"
        anchors.top: titles.bottom
        anchors.topMargin: 5
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: root.season.levels
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: SeasonRewardCellPaidView {
            required property var modelData
            width: list.width
            height: list.width * 0.3
            paidSeasonPaid: root.season.paidSeasonPaid
            seasonXPObservableData: root.season
            seasonRewardProgress: modelData
            onBuySeasonFunc: root.season.openBuyPassDialog()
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
