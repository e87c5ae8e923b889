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
    title: L10n.text("find_clan").toUpperCase()

    ClanOnListModel {
        id: clans
    }
    ClanActions {
        id: actions
        mainClanModel: root.mainClanModel
    }
    Component.onCompleted: clans.loadRandom()

    Column {
        id: buttons
        width: parent.width
        spacing: 8
        topPadding: 10
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            StdButtonStyle {
                objectName: "createClanButton"
                width: 160
                text: L10n.text("create_clan").toUpperCase()
                visible: !root.mainClanModel || !root.mainClanModel.inClan
                onClicked: Navigator.push(root.navigation, createScreen, {})
            }
            StdButtonStyle {
                objectName: "joinByCodeButton"
                width: 160
                text: L10n.text("join_by_code").toUpperCase()
                onClicked: Navigator.push(root.navigation, codeScreen, {})
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            ShadowText {
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.text("random_clans").toUpperCase()
                font: Fonts.dinBold(18)
                color: "white"
            }
            StdButtonStyle {
                objectName: "refreshClans"
                width: 100
                enabled: !clans.loading
                text: L10n.text("refresh").toUpperCase()
                onClicked: clans.loadRandom()
            }
        }
    }

    ListView {
        objectName: "openClansList"
        anchors.top: buttons.bottom
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        spacing: 6
        model: clans
        delegate: ClanOnListCellView {
            id: clanCell
            required property var model
            x: 10
            width: ListView.view.width - 20
            height: 60
            entry: clanCell.model.entry
            onTapped: {
                root.chosen = clanCell.entry
                root.showJoin = true
            }
        }
    }
    BusyIndicator {
        anchors.centerIn: parent
        running: clans.loading
        visible: clans.loading
    }
    Text {
        anchors.centerIn: parent
        visible: !clans.loading && clans.count === 0
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: clans.error.length > 0 ? clans.error : L10n.text("no_clans_found")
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
