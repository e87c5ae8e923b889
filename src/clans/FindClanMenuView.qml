import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// Find a clan: open clans at random, joining one by its code, or founding a clan.
StdClanNavigationBar {
    id: root
    readonly property alias clanActions: actions

    property StackView navigation: null
    property bool showJoin: false
    property var chosen: ({})

    objectName: "findClanMenuView"
    title: L10n.text("clans").toUpperCase()

    ClanOnListModel {
        id: clans
    }
    ClanActions {
        id: actions
        mainClanModel: root.mainClanModel
    }
    Component.onCompleted: clans.loadRandom()

    // The refresh button at the right, over the list of open clans.
    Item {
        id: topRow
        width: parent.width
        height: 56
        Item {
            objectName: "refreshClans"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            height: 50
            enabled: !clans.loading
            opacity: enabled ? 1 : 0.5
            MyImageButton {
                anchors.centerIn: parent
                img: "image://art/refresh_icon"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: clans.loadRandom()
            }
        }
    }

    ListView {
        objectName: "openClansList"
        visible: clans.error.length === 0
        anchors.top: topRow.bottom
        anchors.bottom: buttons.top
        anchors.bottomMargin: 10
        width: parent.width
        clip: true
        spacing: 10
        model: clans
        delegate: ClanOnListCellView {
            id: clanCell
            required property var model
            x: ListView.view.width * 0.05
            width: ListView.view.width * 0.9
            height: width * 0.25
            entry: clanCell.model.entry
            onTapped: {
                root.chosen = clanCell.entry
                root.showJoin = true
            }
        }
    }

    // Joining by a code, then founding a clan, along the bottom.
    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: (root.width - 20 - (createButton.visible ? 2 : 1) * 100) / (createButton.visible ? 3 : 2)
        StdButtonStyle {
            objectName: "joinByCodeButton"
            width: 100
            // The caption shrinks to stay whole in the button's 100 points.
            minimumScale: 0.5
            text: L10n.text("join_using_code").toUpperCase()
            onClicked: Navigator.push(root.navigation, codeScreen, {})
        }
        StdButtonStyle {
            id: createButton
            objectName: "createClanButton"
            width: 100
            // The caption shrinks to stay whole in the button's 100 points.
            minimumScale: 0.5
            text: L10n.text("create_clan").toUpperCase()
            onClicked: Navigator.push(root.navigation, createScreen, {})
        }
    }
    ZorvActivityIndicatorView {
        anchors.centerIn: parent
        visible: clans.loading
        width: 40
        height: 40
    }
    // Only a failed load says something: an empty answer is an empty list under the bar, the
    // refresh and the two buttons.
    Text {
        objectName: "findClanError"
        anchors.centerIn: parent
        visible: !clans.loading && clans.error.length > 0
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: clans.error
        color: "white"
        font: Fonts.dinRegular(18)
    }

    ModalBottomView {
        z: 300
        isPresented: root.showJoin
        onDismissRequested: root.showJoin = false
        JoinClanDialog {
            width: root.width
            actions: root.clanActions
            clan: root.chosen
            inClan: root.mainClanModel ? root.mainClanModel.inClan : false
            onDismissRequested: root.showJoin = false
        }
    }
    TextToast {
        z: 400
        text: actions.toastText
        isPresented: actions.showToast
        onDismissRequested: actions.showToast = false
    }

    Component {
        id: createScreen
        CreateClanView {
            mainClanModel: root.mainClanModel
            editing: false
        }
    }
    Component {
        id: codeScreen
        JoinClanByCodeView {
            mainClanModel: root.mainClanModel
        }
    }
}
