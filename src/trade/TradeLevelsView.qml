import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Trade

// Every trader level with the highest overall it lets the player put on the market and trade.
Item {
    id: root

    property StackView navigation: null
    readonly property real w: width
    readonly property real h: height

    objectName: "tradeLevelsView"

    signal backRequested

    MenuPicture {
        anchors.fill: parent
        name: "maziaje2"
        stretch: true
    }

    MyCustomNavigationBar {
        id: bar
        z: 10
        width: root.width
        title: L10n.text("market_and_trade_levels")
        showBack: true
        showCoins: true
        onBackRequested: root.backRequested()
    }

    ListView {
        objectName: "levelsList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: root.w
        clip: true
        spacing: 10
        topMargin: 10
        bottomMargin: 10
        model: TradeLevelTable.levels
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: Item {
            id: levelRow
            required property var modelData
            width: root.w
            height: root.w * 0.25
            Rectangle {
                anchors.centerIn: parent
                width: root.w * 0.7 - 20
                height: parent.height
                radius: 15
                color: "#7ea4a4a4"
                border.color: "#000000"
                border.width: 1
                clip: true
                TradeLevelCell {
                    anchors.fill: parent
                    levelNum: levelRow.modelData.level
                    marketOverall: levelRow.modelData.market
                    tradeOverall: levelRow.modelData.trade
                }
            }
        }
    }
}
