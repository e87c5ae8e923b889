import QtQuick
import Zorv.Storage
import Zorv.Ui

// The 50-point top bar: the title in capitals in the middle, an optional back chevron on the left
// and the coin balance on the right. The bar reads the balance itself, so no screen can forget it.
Item {
    id: root

    property string title: ""
    property bool showBack: true
    property bool showCoins: true
    // When set, the chevron runs this instead of asking to go back.
    property var customAction: null
    signal backRequested

    implicitWidth: 390
    implicitHeight: 50
    height: 50

    ShadowText {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * Math.max(back.width, balance.width) - 8)
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        text: root.title.toUpperCase()
        font: Fonts.dinRegular(20)
        color: AppColors.whiteTextColor
    }

    Item {
        id: back
        objectName: "backButton"

        visible: root.showBack
        width: root.showBack ? 44 : 0
        height: parent.height
        x: 8

        GlyphIcon {
            anchors.centerIn: parent
            width: 20
            height: 24
            glyph: "chevron.left"
            lineWidth: 3
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (typeof root.customAction === "function") root.customAction()
                else root.backRequested()
            }
        }
    }

    CoinBalanceView {
        id: balance
        visible: root.showCoins
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        objectName: "coinBalance"
        coins: GameEnvironment.coins
    }
}
