import QtQuick
import Zorv.Storage
import Zorv.Ui

// The 50-point top bar: the title in capitals in the middle, an optional back chevron on the left
// and the coin balance on the right. The bar reads the balance itself, so no screen can forget it.
// In its points mode (showPoints) a points balance that the screen passes in takes the coins'
// place, for the screens whose currency is points rather than coins.
Item {
    id: root

    property string title: ""
    // A screen with a light background picture gives its title a dark colour so it reads.
    property color titleColor: AppColors.whiteTextColor
    property bool showBack: true
    property bool showCoins: true
    property bool showPoints: false
    property real points: 0
    // When set, the chevron runs this instead of asking to go back.
    property var customAction: null
    signal backRequested

    implicitWidth: 390
    implicitHeight: 50
    height: 50

    // The title keeps the middle of the bar while it fits there; a longer one takes the whole gap
    // between the chevron and the balance, shrinking and breaking onto a second line before it
    // would ever be cut or run into the balance.
    ShadowText {
        id: titleText

        objectName: "barTitle"
        readonly property real leftEdge: root.showBack ? back.x + back.width + 4 : 8
        readonly property real rightEdge: root.showPoints ? pointsBalance.x - 6
                                          : root.showCoins ? balance.x - 6 : root.width - 8
        readonly property real centredRoom: Math.max(0, root.width - 2 * Math.max(leftEdge, root.width - rightEdge))
        readonly property bool centred: natural.width <= centredRoom

        x: centred ? (root.width - centredRoom) / 2 : leftEdge
        width: centred ? centredRoom : Math.max(0, rightEdge - leftEdge)
        height: root.height - 4
        y: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        elide: Text.ElideRight
        text: root.title.toUpperCase()
        font: Fonts.dinRegular(20)
        color: root.titleColor

        TextMetrics {
            id: natural
            font: titleText.font
            text: titleText.text
        }
    }

    Item {
        id: back
        objectName: "backButton"

        visible: root.showBack
        width: root.showBack ? 44 : 0
        height: parent.height
        x: 8

        GlyphIcon {
            objectName: "backGlyph"
            anchors.centerIn: parent
            width: 20
            height: 24
            glyph: "chevron.left"
            lineWidth: 3
            // Drawn as the title is, so it reads on a light picture too.
            color: root.titleColor
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                // The property holds a callback; Qt 6.4's qmllint cannot tell a var from a method.
                if (typeof root.customAction === "function") root.customAction() // qmllint disable type
                else root.backRequested()
            }
        }
    }

    CoinBalanceView {
        id: balance
        visible: root.showCoins && !root.showPoints
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        objectName: "coinBalance"
        coins: GameEnvironment.coins
        color: root.titleColor
    }

    // The points figure with its gold mark, where the coins would be.
    Row {
        id: pointsBalance
        objectName: "pointsBalance"
        visible: root.showPoints
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        height: 24
        spacing: 0

        ShadowText {
            objectName: "pointsText"
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 5
            rightPadding: 5
            text: String(Math.trunc(Number(root.points)))
            font: Fonts.dinBold(18)
            color: root.titleColor
        }
        Image {
            objectName: "barPointsPicture"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            fillMode: Image.PreserveAspectFit
            source: "image://art/po_points"
        }
    }
}
