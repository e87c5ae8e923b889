import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Online

// Invite a friend by his invite code, typed or picked among the recently met opponents.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property InviteFriendsModel model: InviteFriendsModel {}
    // Friendly matches, or card trades: then the trade menu hands over its trade screen, opened
    // with the invitation through its `trade`.
    property bool forFriendly: true
    property Component tradeScreen: null

    signal closeRequested

    title: L10n.text("invite_friends")

    function invite() {
        if (!root.forFriendly) {
            const trade = Navigator.push(root.navigation, root.tradeScreen, {})
            if (trade) trade.trade.setInviting(root.model.code, root.model.playerName)
            return
        }
        const screen = Navigator.push(root.navigation, quickMatch, {})
        if (screen) screen.matchObservableData.setInviting(root.model.code, root.model.playerName)
    }

    MenuPicture {
        anchors.fill: parent
        name: "background_seasons"
        stretch: true
    }

    Column {
        id: form
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        topPadding: 10
        spacing: 0

        KitTextField {
            objectName: "codeField"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 30
            fontSize: 20
            horizontalAlignment: TextInput.AlignHCenter
            placeholderText: L10n.text("enter_code")
            text: root.model.code
            onTextEdited: root.model.code = text
            onActiveFocusChanged: root.model.editingChanged()
        }
        Text {
            objectName: "errorLine"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.model.showErrorToast
            text: root.model.errorText
            textFormat: Text.PlainText
            color: "#d44833"
            font: Fonts.dinRegular(20)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 2
            width: Math.min(implicitWidth, root.width - 20)
        }
        Item {
            width: parent.width
            height: okButton.height + 20
            StdButtonStyle {
                id: okButton
                objectName: "okButton"
                anchors.centerIn: parent
                width: 100
                text: L10n.text("OK")
                onClicked: if (root.model.validateAndInvite()) root.invite()
            }
        }
        Text {
            visible: root.model.count > 0
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 15
            bottomPadding: 5
            text: L10n.text("recently_played")
            color: "#ffffff"
            font: Fonts.dinRegular(15)
        }
    }

    ListView {
        objectName: "playedPlayers"
        anchors.top: form.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        visible: root.model.count > 0
        model: root.model
        ScrollBar.vertical: ScrollBar {}
        delegate: Rectangle {
            id: row
            required property int index
            required property string name
            required property var badgeId
            required property string age
            width: ListView.view.width
            height: 60
            color: index % 2 === 1 ? "#90b1b8c0" : "#90aaaaaa"
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                spacing: 8
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    height: 40
                    width: 40
                    fillMode: Image.PreserveAspectFit
                    source: "image://art/club_" + (root.model.realImages ? row.badgeId : 0)
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    // What is left of the row: a long name ends in an ellipsis.
                    width: row.width - 2 * 16 - 40 - 8
                    Text {
                        width: parent.width
                        elide: Text.ElideRight
                        text: row.name
                        textFormat: Text.PlainText
                        color: "#ffffff"
                        font: Fonts.dinRegular(20)
                    }
                    Text {
                        text: row.age
                        color: "#ffffff"
                        font: Fonts.dinRegular(12)
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (root.model.selectPlayedPlayer(row.index)) root.invite()
            }
        }
    }

    Component {
        id: quickMatch
        QuickFriendlyMatchView {}
    }
}
