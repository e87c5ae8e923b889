import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Squad
import Zorv.Trade

// The trade menu: a random trader from the queue, or a friend invited by his trade code.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property string code: ""
    readonly property real tileHeight: 0.16
    readonly property real tileWidth: 0.7

    signal closeRequested

    objectName: "tradeMenuView"
    title: L10n.text("trade_title")

    function openTrade(inviteCode) {
        const screen = Navigator.push(root.navigation, tradeScreen, {})
        if (screen && inviteCode !== "") screen.trade.setInviting(inviteCode)
    }

    Item {
        id: area
        anchors.fill: parent
        readonly property size measured: Qt.size(width, height)

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: area.height * 0.03

            OneSubMenuNewStyle {
                objectName: "tile_trade_random"
                anchors.horizontalCenter: parent.horizontalCenter
                size: area.measured
                tileWidth: root.tileWidth
                tileHeight: root.tileHeight
                imageHeightPercent: 1
                text: L10n.text("trade_random").toUpperCase()
                img: "play"
                destinationView: tradeScreen
                onActivated: root.openTrade("")
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.text("trade_invite_friend")
                color: "#ffffff"
                font: Fonts.dinBold(20)
            }
            KitTextField {
                objectName: "tradeCodeField"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 30
                fontSize: 20
                horizontalAlignment: TextInput.AlignHCenter
                placeholderText: L10n.text("enter_code")
                text: root.code
                onTextEdited: root.code = text.toUpperCase()
            }
            StdButtonStyle {
                objectName: "inviteButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                enabled: root.code.trim().length === 6
                opacity: enabled ? 1 : 0.5
                text: L10n.text("OK")
                onClicked: root.openTrade(root.code.trim())
            }
        }
    }

    Component {
        id: tradeScreen
        TradeView {}
    }
}
