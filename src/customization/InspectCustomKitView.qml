import QtQuick
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Club
import Zorv.Cardviews
import Zorv.Customization

// One of the player's kits inside the radial menu: the top wedge sets it as the club kit, the
// upper left deletes it, the upper right opens it in the creator. Reports the wedge (0 to 5) and
// 0 for the back button.
Item {
    id: root

    required property var kit // {id, data1, data2}
    signal action(int code)

    readonly property real w: width
    readonly property real h: height
    readonly property bool isClubKit: root.kit && GameEnvironment.kitId === root.kit.id

    Rectangle {
        anchors.fill: parent
        color: Colors.fromHex("#e0000000")
    }
    Image {
        anchors.fill: parent
        source: "image://art/glow"
        opacity: 0.35
    }
    // The backdrop keeps taps from the screen below; one beyond the ring, below the bar,
    // closes the menu. Not in its first moments: the second tap of the double tap that opened
    // it is no wish to leave.
    MouseArea {
        id: backdrop
        objectName: "inspectBackdrop"
        property bool armed: false
        anchors.fill: parent
        onClicked: mouse => {
            const p = mapToItem(menu, mouse.x, mouse.y)
            // The opener answers it as it answers the back button.
            if (backdrop.armed && mouse.y > 50 && menu.outsideRing(p.x, p.y)) root.action(0)
        }
        Timer {
            interval: 500
            running: true
            onTriggered: backdrop.armed = true
        }
    }

    MyCustomNavigationBar {
        width: root.w
        title: ""
        showBack: true
        showCoins: false
        onBackRequested: root.action(0)
    }

    WedgeView {
        id: menu
        objectName: "wedgeMenu"
        width: root.w
        height: root.w + 10
        y: (root.h - height) / 2
        destinationView: Component {
            Item {
                CustomKitView {
                    anchors.centerIn: parent
                    height: parent.height
                    width: height * 916 / 1273
                    data1: root.kit ? root.kit.data1 : 1095233437695
                    data2: root.kit ? root.kit.data2 : 16777215
                    clubId: GameEnvironment.badge
                }
            }
        }
        onAction: index => root.action(index)
    }

    Item {
        id: decorations
        anchors.fill: parent
        readonly property real cy: root.h / 2

        SectorDecoration {
            objectName: "decoSetKit"
            icon: root.isClubKit ? "kit_icon_on" : "kit_icon"; iconSide: 0.1 * root.w
            iconX: 0.5 * root.w; iconY: decorations.cy - 0.41 * root.w
            label: L10n.text("set_kit"); labelSize: 0.04 * root.w
            labelX: 0.5 * root.w; labelY: decorations.cy - 0.55 * root.w
        }
        SectorDecoration {
            objectName: "decoDeleteKit"
            icon: "icon_trash"; iconSide: 0.1 * root.w
            iconX: 0.16 * root.w; iconY: decorations.cy - 0.21 * root.w
            label: L10n.text("delete_kit"); labelSize: 0.037 * root.w
            labelX: 0.125 * root.w; labelY: decorations.cy - 0.42 * root.w
        }
        SectorDecoration {
            objectName: "decoEditKit"
            icon: "icon_pencil_grey"; iconSide: 0.1 * root.w
            iconX: 0.84 * root.w; iconY: decorations.cy - 0.21 * root.w
            label: L10n.text("customize_kit"); labelSize: 0.037 * root.w
            labelX: 0.875 * root.w; labelY: decorations.cy - 0.42 * root.w
        }
    }
}
