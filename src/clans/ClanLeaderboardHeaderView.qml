import QtQuick
import Zorv.Base
import Zorv.Ui

// The leaderboards' column titles: place, clan and wins, over the columns of the rows below.
Item {
    id: root

    objectName: "clanLeaderboardHeader"

    Row {
        anchors.fill: parent

        Item {
            width: root.width * 0.12
            height: root.height
            BoardText {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                text: L10n.text("#")
                size: root.height * 0.5
                minimumScale: 0.1
            }
        }
        Item {
            width: (root.width - 3 * root.width * 0.12) / 2
            height: root.height
        }
        Item {
            width: root.width * 0.12
            height: root.height
            BoardText {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                text: L10n.text("clan")
                size: root.height * 0.5
                minimumScale: 0.1
            }
        }
        Item {
            width: (root.width - 3 * root.width * 0.12) / 2
            height: root.height
        }
        Item {
            width: root.width * 0.12
            height: root.height
            BoardText {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                text: L10n.text("header_wins")
                size: root.height * 0.5
                minimumScale: 0.4
            }
        }
    }
}
