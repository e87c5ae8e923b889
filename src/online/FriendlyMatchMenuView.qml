import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Squad
import Zorv.Online

// The friendly menu: a random opponent, a friend invited by code, the invitations received.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property bool isDialogActive: false
    property bool showToastNoAuth: false
    property bool inviteFriendDialogActive: false
    readonly property real tileHeight: 0.16
    readonly property real tileWidth: 0.7

    signal closeRequested

    title: ""

    function open(component) {
        Navigator.push(root.navigation, component, {})
    }

    MenuPicture {
        anchors.fill: parent
        name: "background_seasons"
        stretch: true
    }

    Item {
        id: area
        anchors.fill: parent
        readonly property size measured: Qt.size(width, height)

        Column {
            anchors.centerIn: parent
            spacing: area.height * 0.03

            Repeater {
                model: [
                    { key: "friendly_match", img: "play", screen: quickMatch },
                    { key: "invite_friends", img: "invite_friends", screen: inviteFriends },
                    { key: "see_invitations", img: "see_invitations", screen: invitations }
                ]
                OneSubMenuNewStyle {
                    required property var modelData
                    objectName: "tile_" + modelData.key
                    size: area.measured
                    tileWidth: root.tileWidth
                    tileHeight: root.tileHeight
                    imageHeightPercent: 1
                    text: L10n.text(modelData.key).toUpperCase()
                    img: modelData.img
                    destinationView: modelData.screen
                    onActivated: destination => root.open(destination)
                }
            }
        }
    }

    Component {
        id: quickMatch
        QuickFriendlyMatchView {}
    }
    Component {
        id: inviteFriends
        InviteFriendsView {}
    }
    Component {
        id: invitations
        InvitationsView {}
    }
}
