pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// The list part of both leaderboards: the column titles over the rows, or the empty text. Sizes
// follow the whole screen (`screenWidth` x `screenHeight`), not the space left for the list.
Item {
    id: root

    property ClanLeaderboardRows rows: null
    property string emptyText: ""
    property real screenWidth: width
    property real screenHeight: height

    readonly property bool empty: !root.rows || root.rows.count === 0

    InfoText {
        objectName: "leaderboardEmpty"
        anchors.fill: parent
        visible: root.empty
        text: root.emptyText
        size: root.screenHeight / 30
    }

    ClanLeaderboardHeaderView {
        id: header
        visible: !root.empty
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.screenWidth * 0.9
        height: root.screenWidth * 0.09
    }

    ListView {
        objectName: "leaderboardList"
        visible: !root.empty
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.screenWidth
        clip: true
        spacing: 10
        model: root.empty ? null : root.rows
        ScrollIndicator.vertical: ScrollIndicator {}
        delegate: Item {
            id: row
            required property string clanId
            required property string name
            required property var rank
            required property var wins
            required property string results
            required property var badge1
            required property var badge2
            required property var badge3
            width: root.screenWidth
            height: button.height

            // Rows only show the press; a clan's card is not opened from here.
            MenuButtonListItemStyle {
                id: button
                objectName: "leaderboardRow"
                anchors.horizontalCenter: parent.horizontalCenter
                rowWidth: root.screenWidth * 0.9
                width: rowWidth
                height: button.rowWidth * button.itemRatio
                itemRatio: 0.15
                thinStroke: true
                backgroundStrokeColor: "#000000"
                foregroundColor: "#ffffff"
                foregroundColorPressed: "#283754"

                ClanLeaderboardCellView {
                    width: button.width
                    height: button.height
                    rank: Number(row.rank)
                    name: row.name
                    wins: Number(row.wins)
                    results: row.results
                    badge1: Number(row.badge1)
                    badge2: Number(row.badge2)
                    badge3: Number(row.badge3)
                }
            }
        }
    }
}
