pragma ComponentBehavior: Bound
import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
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
                    { row: "league", key: "clan_league", icon: "icon_crown", ready: true },
                    { row: "upgrades", key: "clan_upgrades", icon: "arrow_up_white", ready: true },
                    { row: "info", key: "clan_info", icon: "icon_pencil_clan", ready: true },
                    { row: "packs", key: "clan_packs", icon: "menu_icon_1", ready: true },
                    { row: "find", key: "find_clans", icon: "icon_club", ready: true },
                    { row: "chat", key: root.mainClanModel && root.mainClanModel.chatAgeGiven ? "clan_log" : "chat", icon: "icon_log", ready: true },
                    { row: "donate", key: "donate_points", icon: "po_points", ready: true },
                    { row: "leave", key: "leave_clan", icon: "icon_leave_clan", ready: true }
                ]
                delegate: Column {
                    id: cell
                    required property var modelData
                    width: panel.width
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: panel.width * 0.8
                        height: 1
                        color: "black"
                    }
                    // The row's words at the panel's right edge with its icon after them.
                    Item {
                        id: rowItem
                        objectName: "sideRow_" + cell.modelData.row
                        width: panel.width
                        height: panel.height * 0.1
                        opacity: cell.modelData.ready ? 1 : 0.4
                        Item {
                            id: icon
                            objectName: "sideIcon_" + cell.modelData.row
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: rowItem.width * 0.2
                            height: width
                            MenuPicture {
                                anchors.fill: parent
                                visible: cell.modelData.icon !== "po_points"
                                name: cell.modelData.icon
                            }
                            // The points keep their own mark, the one every points figure wears.
                            ClanPointsView {
                                anchors.centerIn: parent
                                visible: cell.modelData.icon === "po_points"
                                height: parent.height
                                showFigure: false
                            }
                        }
                        Text {
                            objectName: "sideText_" + cell.modelData.row
                            anchors.right: icon.left
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: rowItem.width - icon.width - 30
                            height: rowItem.height * 0.3
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignVCenter
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 6
                            text: L10n.text(cell.modelData.key).toUpperCase()
                            color: "white"
                            font: Fonts.dinBold(Math.max(1, rowItem.height * 0.3))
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
                color: "black"
            }
        }
    }
}
