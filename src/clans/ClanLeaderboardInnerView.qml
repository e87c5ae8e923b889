import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// The season leaderboard's page: the season and the time left, the paging buttons and the clans.
StdClanNavigationBar {
    id: root

    property ClanLeaderboardObservableObject model: null
    readonly property real screenWidth: width
    readonly property real screenHeight: height

    objectName: "clanLeaderboardInner"
    title: ""

    Column {
        id: top
        width: parent.width

        BoardText {
            objectName: "seasonTitle"
            width: parent.width
            text: L10n.format("clan_season", [root.model ? root.model.seasonNum : 0]).toUpperCase()
            size: 25
            minimumScale: 0.1
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 40
            Image {
                objectName: "clockPicture"
                width: 40
                height: 40
                fillMode: Image.PreserveAspectFit
                source: "image://art/clock_outline"
            }
            BoardText {
                objectName: "remainingTime"
                height: 40
                text: root.model ? root.model.remainingText.toUpperCase() : ""
                size: 25
            }
        }
        BoardText {
            objectName: "leaderboardNote"
            // Clear of the screen's edges, as every other line of the board.
            x: 12
            width: parent.width - 24
            text: L10n.text("clan_leaderboard_updated")
            size: 20
            minimumScale: 0.1
        }
        Item {
            width: parent.width
            height: 60
            MyImageButton {
                id: previous
                objectName: "previousPageButton"
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                img: "image://art/arrow_right"
                mirrored: true
                // A hidden button keeps its place and takes no taps.
                opacity: root.model && root.model.showsPreviousPage ? 1 : 0
                enabled: opacity > 0
                TapHandler {
                    enabled: parent.enabled
                    onTapped: root.model.previousPage()
                }
            }
            MyImageButton {
                objectName: "firstPageButton"
                anchors.left: previous.right
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                img: "image://art/top_clans"
                opacity: root.model && root.model.showsFirstPage ? 1 : 0
                enabled: opacity > 0
                TapHandler {
                    enabled: parent.enabled
                    onTapped: root.model.firstPage()
                }
            }
            MyImageButton {
                objectName: "nextPageButton"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                img: "image://art/arrow_right"
                opacity: root.model && root.model.showsNextPage ? 1 : 0
                enabled: opacity > 0
                TapHandler {
                    enabled: parent.enabled
                    onTapped: root.model.nextPage()
                }
            }
        }
    }

    ClanLeaderboardListArea {
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        screenWidth: root.screenWidth
        screenHeight: root.screenHeight
        rows: root.model ? root.model.clanList : null
        emptyText: L10n.text("no_more_clans_leaderboard")
    }
}
