import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Online

// The player's invite code and the friendly invitations sent to it, followed live while shown.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property InvitationsModel model: InvitationsModel {}
    property bool gameStarted: false
    // Friendly invitations, or trade invitations: then the trade menu hands over its trade
    // screen, opened as the invited side through its `trade`.
    property bool forFriendly: true
    property Component tradeScreen: null

    signal closeRequested

    objectName: "invitationsView"
    title: L10n.text("invitations")

    function shown() {
        root.gameStarted = false
        root.model.forFriendly = root.forFriendly
        root.model.setPublishChanges(true)
        root.model.listen()
    }
    StackView.onActivated: shown()
    StackView.onDeactivated: root.model.stopListening()
    Component.onCompleted: if (!StackView.view) shown()

    function accept(row) {
        // A stale row opens nothing, not even a search for a random opponent.
        if (row < 0 || row >= root.model.count) return
        if (!root.forFriendly) {
            const uid = root.model.acceptTrade(row)
            if (uid === "") return
            const trade = Navigator.push(root.navigation, root.tradeScreen, {})
            if (!trade) return
            trade.trade.setInvited(uid)
            root.gameStarted = true
            return
        }
        const screen = Navigator.push(root.navigation, quickMatch, {})
        if (!screen) return
        if (!root.model.accept(row, screen.matchObservableData)) return
        root.gameStarted = true
    }

    MenuPicture {
        anchors.fill: parent
        name: "background_seasons"
        stretch: true
    }

    Column {
        id: header
        anchors.horizontalCenter: parent.horizontalCenter
        padding: 12
        spacing: 10
        ShadowText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.text("your_invite_code")
            font: Fonts.dinRegular(15)
        }
        Row {
            objectName: "codeDiscs"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
                model: root.model.code.split("")
                Item {
                    id: disc
                    required property string modelData
                    width: 40
                    height: 40
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: "transparent"
                        border.color: "#08f35c"
                        border.width: 3
                    }
                    Text {
                        anchors.centerIn: parent
                        text: disc.modelData
                        color: "white"
                        font: Fonts.dinBold(30)
                    }
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.model.errorText !== ""
            text: root.model.errorText
            color: "#d44833"
            font: Fonts.dinRegular(15)
        }
    }

    // Centred in the room under the header.
    Item {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        ShadowText {
            objectName: "noInvitations"
            anchors.centerIn: parent
            visible: root.model.count === 0
            text: L10n.text("no_invitations").toUpperCase()
            font: Fonts.dinRegular(15)
        }
    }

    Column {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.model.count > 0
        ShadowText {
            leftPadding: 12
            text: L10n.text("invitations").toUpperCase()
            font: Fonts.dinRegular(20)
        }
        Repeater {
            objectName: "invitationRows"
            model: root.model
            Rectangle {
                id: block
                required property int index
                required property string name
                required property var badgeId
                required property string age
                width: root.width
                height: 100
                color: "#90aaaaaa"
                Row {
                    x: 12
                    height: 50
                    spacing: 5
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        fillMode: Image.PreserveAspectFit
                        source: "image://art/club_" + (root.model.realImages ? block.badgeId : 0)
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        // What is left of the row: a long name ends in an ellipsis.
                        width: block.width - 2 * 12 - 40 - 5
                        ShadowText {
                            width: parent.width
                            elide: Text.ElideRight
                            text: block.name
                            font: Fonts.dinRegular(20)
                        }
                        ShadowText {
                            text: block.age
                            font: Fonts.dinRegular(12)
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 55
                    spacing: 16
                    StdButtonTightStyle {
                        objectName: "reject_" + block.index
                        text: L10n.text("reject").toUpperCase()
                        onClicked: root.model.reject(block.index)
                    }
                    StdButtonTightStyle {
                        objectName: "accept_" + block.index
                        text: L10n.text("accept").toUpperCase()
                        onClicked: root.accept(block.index)
                    }
                }
            }
        }
    }

    Component {
        id: quickMatch
        QuickFriendlyMatchView {}
    }
}
