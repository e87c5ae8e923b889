pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews
import Zorv.Rewards

// A records screen: the best opened pack or the best nine cards, their value and the leaderboard.
StdNavigationBar {
    id: root

    property string kind: "pack"
    signal closeRequested

    implicitWidth: 390
    implicitHeight: 844
    title: L10n.text(root.kind === "cards" ? "records_best_cards_title" : "records_best_pack_title")
    onBackRequested: root.closeRequested()

    RecordsModel { id: records; kind: root.kind }

    Column {
        id: head
        anchors.top: parent.top
        anchors.topMargin: 12
        width: parent.width
        spacing: 8
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            visible: records.entries.length > 0
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.text("records_value")
                color: "white"
                font: Fonts.dinBold(22)
            }
            CoinIcon { anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22 }
            Text {
                objectName: "recordValue"
                anchors.verticalCenter: parent.verticalCenter
                text: Number(records.value).toLocaleString(Qt.locale("en_US"), "f", 0)
                color: "#f5c33b"
                font: Fonts.dinBold(22)
            }
        }
        StdButtonStyle {
            objectName: "leaderboardButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            text: L10n.text("records_leaderboard").toUpperCase()
            onClicked: records.openLeaderboard()
        }
        Text {
            objectName: "recordEmpty"
            width: parent.width
            visible: records.entries.length === 0
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("records_empty")
            color: "white"
            font: Fonts.dinRegular(18)
        }
    }

    GridView {
        id: grid
        anchors.top: head.bottom
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 16
        interactive: false
        cellWidth: width / 3
        cellHeight: cellWidth * 1.4
        model: records.entries
        delegate: Item {
            id: cell
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            CardSBView {
                anchors.centerIn: parent
                width: parent.width - 8
                height: width * 1.38
                face: cell.modelData.cardId !== undefined ? CardFaces.card(cell.modelData.cardId)
                                                          : CardFaces.badge(cell.modelData.clubId)
            }
        }
    }
}
