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
    // While the list loads, or after it failed, that state alone stands under the bar.
    readonly property bool contentShown: !clans.loading && clans.error.length === 0

    // The refresh button at the right, over the list of open clans.
    Item {
        id: topRow
        visible: root.contentShown
        width: parent.width
        height: 56
        Item {
            objectName: "refreshClans"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            height: 50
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
        visible: root.contentShown
        anchors.top: topRow.bottom
        anchors.bottom: buttons.top
        anchors.bottomMargin: 10
        width: parent.width
        clip: true
        spacing: 10
        model: clans
        // Each clan on a list row of the kit, 0.9 of the screen wide and a quarter of that high.
        delegate: Item {
            id: clanRow
            required property var model
            width: ListView.view.width
            height: clanButton.height
            MenuButtonListItemStyle {
                id: clanButton
                objectName: "clanRow"
                anchors.horizontalCenter: parent.horizontalCenter
                rowWidth: root.width * 0.9
                itemRatio: 0.25
                width: rowWidth
                height: rowWidth * itemRatio
                thinStroke: true
                backgroundStrokeColor: "#000000"
                foregroundColor: "#ffffff"
                foregroundColorPressed: "#283754"
                onClicked: {
                    root.chosen = clanRow.model.entry
                    root.showJoin = true
                }
                ClanOnListCellView {
                    width: clanButton.width
                    height: clanButton.height
                    entry: clanRow.model.entry
                }
            }
        }
    }

    // Joining by a code, then founding a clan, along the bottom.
    Row {
        id: buttons
        visible: root.contentShown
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
        objectName: "findClanLoading"
        anchors.centerIn: parent
        visible: clans.loading
        width: 40
        height: 40
    }
    // Only a failed load says something: an empty answer is an empty list under the bar, the
    // refresh and the two buttons.
    InfoText {
        objectName: "findClanError"
        anchors.centerIn: parent
        visible: !clans.loading && clans.error.length > 0
        width: parent.width * 0.85
        height: parent.height * 0.5
        text: clans.error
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
