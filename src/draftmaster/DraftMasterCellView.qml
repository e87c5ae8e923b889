import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus

// One division of the ladder: its badge, target and rewards, the progress bar with the player's
// marker where his points fall, and whether it is finished or already claimed.
Item {
    id: root

    required property var row // a row of DraftMasterObservableData.divisions
    property int points: 0

    objectName: "division" + root.row.division

    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: 10
        color: root.row.claimed ? "#7e3a3a3a" : "#7ea4a4a4"
        border.color: "black"
        border.width: 2
    }
    MenuPicture {
        id: badge
        x: parent.width * 0.05
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height * 0.6
        height: width
        name: "d" + root.row.division
    }
    Column {
        x: badge.x + badge.width + parent.width * 0.04
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.62
        spacing: 4
        ShadowText {
            width: parent.width
            text: L10n.format("draftmaster_division", [root.row.division])
            font: Fonts.dinBold(Math.max(10, root.height * 0.14))
        }
        ShadowText {
            objectName: "target"
            width: parent.width
            text: root.row.claimed ? L10n.text("draftmaster_claimed")
                                   : root.row.finished ? L10n.text("draftmaster_completed")
                                                       : L10n.format("draftmaster_points_needed", [root.row.pointsNeeded])
            font: Fonts.dinRegular(Math.max(9, root.height * 0.1))
        }
        Row {
            spacing: 8
            CoinAmountView {
                value: root.row.coins
                fontSize: Math.max(9, root.height * 0.1)
                paddingTopBottom: 0
            }
            ShadowText {
                text: root.row.prize2 + " + " + root.row.prize3
                font: Fonts.dinRegular(Math.max(9, root.height * 0.1))
            }
        }
        Item {
            width: parent.width
            height: root.height * 0.1
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: "#55000000"
            }
            Rectangle {
                objectName: "marker"
                visible: root.row.hasMarker
                x: Math.max(0, Math.min(parent.width - width, parent.width * root.row.pointBias - width / 2))
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height * 1.6
                height: width
                radius: width / 2
                color: "#f2c94c"
                border.color: "black"
            }
            Rectangle {
                x: parent.width / 2 - 1
                width: 2
                height: parent.height
                color: "white"
            }
        }
    }
}
