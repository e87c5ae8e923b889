import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Trade

// The trader level with what it allows on the market and in trades, and the current task: its
// progress, the level-up button, the wait for tomorrow's task, or the highest level reached.
Item {
    id: root

    required property TradeLevelObservableObject model
    readonly property real w: width
    readonly property real h: height

    signal backRequested
    signal levelsRequested

    MenuPicture {
        anchors.fill: parent
        name: "maziaje2"
        stretch: true
    }

    MyCustomNavigationBar {
        id: bar
        z: 10
        width: root.width
        title: ""
        showBack: true
        showCoins: true
        onBackRequested: root.backRequested()
    }

    Column {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.w
        spacing: 0

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5
            bottomPadding: 5
            ShadowText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.w * 0.8)
                text: L10n.text("trade_and_market_lvl")
                font: Fonts.dinBold(25)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
            }
            TradeHelpIcon {
                objectName: "levelsHelp"
                anchors.verticalCenter: parent.verticalCenter
                onTapped: root.levelsRequested()
            }
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: badge.width
            height: root.h * 0.22 + 15
            TradeLevelBadge {
                id: badge
                width: root.h * 0.22
                height: root.h * 0.22
                level: root.model.level
                fontSize: root.h * 0.1
                face: "DINPro-CondensedMedium"
            }
        }

        TradeLevelLimitRow {
            objectName: "marketRow"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.w * 0.9
            img: "market2"
            current: L10n.format("max_market_lvl", [root.model.maxMarketOverall]).toUpperCase()
            next: root.model.maxLevel ? "" : L10n.format("max_ovr_next_lvl", [root.model.nextMarketOverall]).toUpperCase()
        }
        Item { width: 1; height: 5 }
        // The exchange row shows the trade maxima, which stay at 90 up to level 6.
        TradeLevelLimitRow {
            objectName: "tradeRow"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.w * 0.9
            img: "exchanges2"
            current: L10n.format("max_trade_overall_lvl", [root.model.maxTradeOverall]).toUpperCase()
            next: root.model.maxLevel ? "" : L10n.format("max_trade_next_lvl", [root.model.nextTradeOverall]).toUpperCase()
        }

        Item {
            objectName: "taskArea"
            property string area: root.model.taskArea
            width: root.w
            height: root.h * 0.35

            ShadowText {
                objectName: "taskMessage"
                visible: parent.area === "max" || parent.area === "tomorrow"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, root.w * 0.9)
                text: (parent.area === "max" ? L10n.text("max_lvl") : L10n.text("next_task_tomorrow")).toUpperCase()
                font: Fonts.dinBold(23)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 3
            }

            Column {
                visible: parent.area === "task"
                anchors.centerIn: parent
                spacing: 0
                Rectangle {
                    objectName: "taskPanel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: root.w * 0.8
                    height: root.h * 0.18
                    radius: 15
                    color: "#7ea4a4a4"
                    border.color: "#000000"
                    border.width: 1
                    Column {
                        anchors.centerIn: parent
                        spacing: 10
                        ShadowText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: L10n.text("task").toUpperCase()
                            font: Fonts.dinBold(18)
                        }
                        ShadowText {
                            objectName: "taskText"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(implicitWidth, root.w * 0.76)
                            text: root.model.taskText.toUpperCase()
                            font: Fonts.dinBold(23)
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 3
                        }
                    }
                }
                ShadowText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: 10
                    bottomPadding: 10
                    width: Math.min(implicitWidth, root.w * 0.9)
                    text: L10n.text("finish_task_to_level_up").toUpperCase()
                    font: Fonts.dinBold(15)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 2
                }
            }

            MenuButtonStyle {
                objectName: "levelUpButton"
                visible: parent.area === "claim"
                anchors.centerIn: parent
                tileWidth: 0.8
                tileHeight: 0.18
                size: Qt.size(root.w, root.h)
                overlayPercent: 1.0
                backgroundColor: "#7ea4a4a4"
                backgroundStrokeColor: "#08f35c"
                backgroundColorPressed: "#7ea4a4a4"
                backgroundColorStrokePressed: "#000000"
                foregroundColor: "#ffffff"
                foregroundColorPressed: "#ffffff"
                text: L10n.text("click_to_level_up").toUpperCase()
                labelSize: 25
                onClicked: root.model.claimTradeLevel()
            }
        }
    }
}
