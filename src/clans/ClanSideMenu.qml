pragma ComponentBehavior: Bound
import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// The clan's side menu: a panel over the right half of the screen. Rows open screens or ask the
// my-clan screen for a dialog.
Item {
    id: root

    property MainClanObservableObject mainClanModel: null
    property bool isOpen: false
    signal closeRequested
    signal rowChosen(string row)

    objectName: "clanSideMenu"
    visible: opacity > 0 || panel.x < root.width

    Rectangle {
        anchors.fill: parent
        color: "gray"
        opacity: root.isOpen ? 0.3 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
        MouseArea {
            anchors.fill: parent
            enabled: root.isOpen
            onClicked: root.closeRequested()
        }
    }

    Rectangle {
        id: panel
        width: root.width * 0.5
        height: root.height
        x: root.isOpen ? root.width * 0.5 : root.width
        Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.InQuad } }
        gradient: Gradient {
            GradientStop { position: 0; color: "#1f232d" }
            GradientStop { position: 1; color: "#515866" }
        }

        Column {
            anchors.centerIn: parent
            width: parent.width

            Repeater {
                model: [
                    { row: "league", key: "clan_league", ready: true },
                    { row: "upgrades", key: "clan_upgrades", ready: true },
                    { row: "info", key: "clan_info", ready: true },
                    { row: "packs", key: "clan_packs", ready: true },
                    { row: "find", key: "find_clans", ready: true },
                    { row: "chat", key: root.mainClanModel && root.mainClanModel.hasChatAge() ? "clan_log" : "chat", ready: true },
                    { row: "donate", key: "donate_points", ready: true },
                    { row: "leave", key: "leave_clan", ready: true }
                ]
                delegate: Column {
                    id: cell
                    required property var modelData
                    width: panel.width
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: panel.width * 0.8
                        height: 1
                        color: "#8a93a3"
                    }
                    Item {
                        objectName: "sideRow_" + cell.modelData.row
                        width: panel.width
                        height: 56
                        opacity: cell.modelData.ready ? 1 : 0.4
                        Text {
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 20
                            horizontalAlignment: Text.AlignRight
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 6
                            text: L10n.text(cell.modelData.key).toUpperCase()
                            color: "white"
                            font: Fonts.dinBold(17)
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: cell.modelData.ready
                            onClicked: root.rowChosen(cell.modelData.row)
                        }
                    }
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: panel.width * 0.8
                height: 1
                color: "#8a93a3"
            }
        }
    }
}
