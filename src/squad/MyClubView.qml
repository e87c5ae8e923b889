import QtQuick
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Squad

// The club hub: the squad, kit, stadium and badge tiles and the best-squad leaderboard.
StdNavigationBar {
    id: root

    property SquadModel squad: SquadModel {
        Component.onCompleted: loadSaved("friendly", false, false, true)
    }
    property bool showToastNoAuth: false
    property bool showMySquad: false
    // Whether the start-up check passed: the badge tile shows the equipped badge, else "club_0".
    property bool realBadges: true
    property int equippedBadge: root.realBadges ? GameEnvironment.badge : 0
    // Coming back from the kit screens redraws the kit tile with what was saved there.
    property int kitRevision: 0
    onVisibleChanged: if (visible) kitRevision++

    // The screens of the tiles are the menu table's destinations: whoever pushed the club opens them.
    signal destinationRequested(string destinationId)

    title: L10n.text("my_club").toUpperCase()
    backgroundImage: "image://art/background_seasons"

    Item {
        id: area
        anchors.fill: parent
        readonly property size measured: Qt.size(width, height)

        MyImageButton {
            objectName: "bestSquadButton"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 5
            img: "image://art/icon_crown"
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (!SquadActions.reportBestSquad(root.squad))
                        root.showToastNoAuth = true;
                }
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            spacing: area.width * 0.03
            FriendlySubMenu {
                size: area.measured
                tileWidth: 0.8
                tileHeight: 0.21
                text: L10n.text("squad").toUpperCase()
                cardImgs: root.squad.firstCards
                squad: root.squad
                onActivated: root.showMySquad = true
            }
            OneSubMenuKitCreator {
                size: area.measured
                tileWidth: 0.8
                tileHeight: 0.16
                text: L10n.text("kit_creator").toUpperCase()
                kitView: Component {
                    CustomKitView {
                        objectName: "clubKit"
                        clubKit: true
                        revision: root.kitRevision + GameEnvironment.kitId
                        clubId: root.equippedBadge
                    }
                }
                onActivated: root.destinationRequested("customKits")
            }
            OneSubMenuStadium {
                size: area.measured
                tileWidth: 0.8
                tileHeight: 0.16
                text: L10n.text("my_stadium").toUpperCase()
                img: "stadion"
                onActivated: root.destinationRequested("stadium")
            }
            OneSubMenuNewStyle {
                size: area.measured
                tileWidth: 0.8
                tileHeight: 0.16
                text: L10n.text("badges").toUpperCase()
                img: "club_" + root.equippedBadge
                onActivated: root.destinationRequested("myBadges")
            }
        }
    }

    TextToast {
        isPresented: root.showToastNoAuth
        text: L10n.text("not_logged_game_center")
        onDismissRequested: root.showToastNoAuth = false
    }

    Loader {
        parent: root
        anchors.fill: parent
        z: 100
        active: root.showMySquad
        sourceComponent: MySquadView {
            squad: root.squad
            onBackRequested: root.showMySquad = false
            onFriendlyMatchMenuRequested: root.destinationRequested("friendlyMatch")
        }
    }
}
