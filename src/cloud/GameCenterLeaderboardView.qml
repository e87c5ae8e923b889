import QtQuick
import Zorv.Base
import Zorv.Cloud

// The leaderboard screen shown in place of the platform's Game Center screen.
Rectangle {
    id: root

    required property string leaderboardId
    property int limit: 50

    signal closed

    color: "#0b171c"

    LeaderboardObservable {
        id: board

        leaderboardId: root.leaderboardId
        limit: root.limit
        Component.onCompleted: reload()
    }

    Item {
        id: header

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64

        Text {
            anchors.centerIn: parent
            text: L10n.text("leaderboard_" + root.leaderboardId)
            color: "#ffffff"
            font.family: "DINPro-CondensedBold"
            font.pixelSize: 24
            style: Text.Raised
            styleColor: "#000000"
        }

        Rectangle {
            id: closeButton

            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 18
            color: closeArea.pressed ? "#3a4a52" : "#22323a"

            Text {
                anchors.centerIn: parent
                text: "\u2715"
                color: "#ffffff"
                font.pixelSize: 18
            }

            MouseArea {
                id: closeArea

                objectName: "closeButton"
                anchors.fill: parent
                onClicked: root.closed()
            }
        }
    }

    ListView {
        id: list

        objectName: "leaderboardList"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 6
        clip: true
        model: board.entries

        delegate: Rectangle {
            id: row

            required property int rank
            required property string displayName
            required property var score
            required property bool isLocalPlayer

            width: ListView.view.width
            height: 48
            radius: 10
            color: row.isLocalPlayer ? "#1f6f5c" : "#17262d"

            Text {
                id: rankText

                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                text: row.rank
                color: row.rank <= 3 ? "#f2c14e" : "#9fb3bc"
                font.family: "DINPro-CondensedBold"
                font.pixelSize: 20
            }

            Text {
                anchors.left: rankText.right
                anchors.right: scoreText.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: row.displayName
                elide: Text.ElideRight
                color: "#ffffff"
                font.family: "DINPro-CondensedMedium"
                font.pixelSize: 18
            }

            Text {
                id: scoreText

                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                text: Number(row.score).toLocaleString(Qt.locale(), "f", 0)
                color: "#ffffff"
                font.family: "DINPro-CondensedBold"
                font.pixelSize: 18
            }
        }
    }

    ConnectingIndicator {
        anchors.centerIn: parent
        running: board.loading
    }

    Text {
        objectName: "emptyText"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: !board.loading && list.count === 0
        text: board.failed ? L10n.text("leaderboard_unavailable") : L10n.text("leaderboard_empty")
        color: "#9fb3bc"
        font.pixelSize: 18
    }
}
