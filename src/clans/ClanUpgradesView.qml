pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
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

    property bool showMaxLevel: false

    // A tap on an upgrade below its top level offers the next step; at the top it only says so.
    function onUpgradeTapped(row) {
        if (row.maxed) {
            root.showMaxLevel = true
            return
        }
        root.chosen = row
        root.showUpgrade = true
    }

    // The four upgrades as tall rows spread down the screen, the same space above, between and
    // below them.
    Column {
        id: upgradesList
        objectName: "upgradesList"
        anchors.fill: parent
        readonly property real rowHeight: height * 0.2
        topPadding: spacing
        spacing: (height - upgrades.rows.length * rowHeight) / (upgrades.rows.length + 1)

        Repeater {
            model: upgrades.rows
            delegate: MenuButtonListItemStyle {
                id: cell
                required property var modelData
                readonly property real h: height
                objectName: "upgrade_" + cell.modelData.upgradeNum
                // Centred on the list itself: a row the model drops has no parent any more.
                x: (upgradesList.width - width) / 2
                rowWidth: upgradesList.width * 0.8
                itemRatio: upgradesList.rowHeight / Math.max(1, upgradesList.width)
                width: rowWidth
                height: upgradesList.rowHeight
                thinStroke: true
                backgroundStrokeColor: "#000000"
                foregroundColor: "#ffffff"
                foregroundColorPressed: "#283754"
                onClicked: root.onUpgradeTapped(cell.modelData)

                Item {
                    width: cell.width
                    height: cell.height
                    ShadowText {
                        objectName: "upgradeTitle_" + cell.modelData.upgradeNum
                        x: 10
                        y: 5
                        width: picture.x - 15
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.max(1, Math.round(cell.h * 0.1))
                        text: cell.modelData.name.toUpperCase() + " " + cell.modelData.levelText
                        font: Fonts.dinBold(Math.max(1, cell.h * 0.2))
                        color: "#ffffff"
                    }
                    ShadowText {
                        objectName: "upgradeBonus_" + cell.modelData.upgradeNum
                        x: 10
                        y: 10 + cell.h * 0.25
                        width: picture.x - 15
                        // One line: a long bonus shrinks rather than lose its end.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.max(1, Math.round(cell.h * 0.06))
                        text: cell.modelData.bonus.toUpperCase()
                        font: Fonts.dinRegular(Math.max(1, cell.h * 0.15))
                        color: "#ffffff"
                    }
                    MenuPicture {
                        id: picture
                        objectName: "upgradePicture_" + cell.modelData.upgradeNum
                        anchors.right: parent.right
                        anchors.rightMargin: 5
                        y: Math.max(0, (cell.h * 0.85 - height) / 2)
                        width: cell.h * 0.7
                        height: width
                        name: cell.modelData.image
                    }
                    // The price of the next step, or the top level reached.
                    Rectangle {
                        objectName: "upgradePriceBar_" + cell.modelData.upgradeNum
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: cell.h * 0.15
                        radius: 4
                        color: "#878f9b"
                        ClanPointsView {
                            objectName: "upgradePrice_" + cell.modelData.upgradeNum
                            anchors.centerIn: parent
                            visible: !cell.modelData.maxed
                            height: parent.height * 0.9
                            fontSize: Math.max(1, cell.h * 0.11)
                            points: cell.modelData.price
                        }
                        ShadowText {
                            objectName: "upgradeMax_" + cell.modelData.upgradeNum
                            anchors.centerIn: parent
                            visible: cell.modelData.maxed
                            text: L10n.format("max_level", [cell.modelData.level]).toUpperCase()
                            font: Fonts.dinRegular(Math.max(1, cell.h * 0.11))
                            color: "white"
                        }
                    }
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
        objectName: "upgradeMaxToast"
        text: L10n.text("clan_upgrade_max")
        isPresented: root.showMaxLevel
        onDismissRequested: root.showMaxLevel = false
    }
    TextToast {
        z: 400
        text: actions.toastText
        isPresented: actions.showToast
        onDismissRequested: actions.showToast = false
    }
}
