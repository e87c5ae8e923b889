pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// The four clan upgrades with their levels, bonuses and the price of the next step.
StdClanNavigationBar {
    id: root
    readonly property alias upgradeActions: actions

    property StackView navigation: null
    property bool showUpgrade: false
    property var chosen: ({})

    objectName: "clanUpgradesView"
    title: L10n.text("clan_upgrades").toUpperCase()

    ClanActions {
        id: actions
        mainClanModel: root.mainClanModel
    }
    ClanUpgradesModel {
        id: upgrades
        clan: root.mainClanModel ? root.mainClanModel.clan : null
    }

    ListView {
        objectName: "upgradesList"
        anchors.fill: parent
        anchors.topMargin: 10
        spacing: 8
        clip: true
        model: upgrades.rows
        delegate: Rectangle {
            id: cell
            required property var modelData
            x: 10
            width: ListView.view.width - 20
            height: 84
            radius: 8
            color: "#22344a"
            Column {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                ShadowText {
                    text: cell.modelData.name.toUpperCase()
                    font: Fonts.dinBold(20)
                    color: "white"
                }
                Text {
                    text: cell.modelData.levelText
                    font: Fonts.dinRegular(16)
                    color: "#c9d6e3"
                }
                Text {
                    width: cell.width * 0.6
                    elide: Text.ElideRight
                    text: cell.modelData.bonus.toUpperCase()
                    font: Fonts.dinRegular(15)
                    color: "white"
                }
            }
            StdButtonStyle {
                objectName: "upgrade_" + cell.modelData.upgradeNum
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                text: cell.modelData.maxed ? L10n.text("max_level").toUpperCase() : String(cell.modelData.price)
                enabled: !cell.modelData.maxed
                onClicked: {
                    root.chosen = cell.modelData
                    root.showUpgrade = true
                }
            }
        }
    }

    ModalBottomView {
        z: 300
        isPresented: root.showUpgrade
        onDismissRequested: root.showUpgrade = false
        UpgradeClanDialog {
            width: root.width
            actions: root.upgradeActions
            upgrade: root.chosen
            mayUpgrade: root.mainClanModel && root.mainClanModel.clan ? root.mainClanModel.clan.myRoleValue > 0 : false
            onDismissRequested: root.showUpgrade = false
        }
    }
    TextToast {
        z: 400
        text: actions.toastText
        isPresented: actions.showToast
        onDismissRequested: actions.showToast = false
    }
}
