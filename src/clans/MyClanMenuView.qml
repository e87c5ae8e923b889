import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// The player's clan: its name, badge and code, the rank and upgrade levels, the members box and the
// member list; the side menu opens the clan's other screens and dialogs.
StdClanNavigationBar {
    id: root
    readonly property alias clanActions: actions
    readonly property alias memberList: members

    property StackView navigation: null
    property bool sideMenuOpen: false
    property bool showLeave: false
    property bool showDonate: false
    property bool showAge: false
    property bool showMember: false
    property bool showKick: false
    property bool showRole: false
    property var chosenMember: ({})
    readonly property Clan clan: root.mainClanModel ? root.mainClanModel.clan : null

    objectName: "myClanMenuView"
    title: L10n.text("my_clan").toUpperCase()

    ClanActions {
        id: actions
        mainClanModel: root.mainClanModel
    }
    ClanMembersModel {
        id: members
        clan: root.clan
    }

    function openRow(row) {
        root.sideMenuOpen = false
        switch (row) {
        case "league":
            Navigator.push(root.navigation, leaderboardScreen, {})
            break
        case "upgrades":
            Navigator.push(root.navigation, upgradesScreen, {})
            break
        case "info":
            Navigator.push(root.navigation, editScreen, {})
            break
        case "find":
            Navigator.push(root.navigation, findScreen, {})
            break
        case "packs":
            Navigator.push(root.navigation, clanRoundScreen, {})
            break
        case "chat":
            if (!root.mainClanModel.hasChatAge()) root.showAge = true
            else Navigator.push(root.navigation, chatScreen, {})
            break
        case "donate":
            if (actions.openDonate()) root.showDonate = true
            break
        case "leave":
            root.showLeave = true
            break
        }
    }

    Column {
        id: header
        width: parent.width
        spacing: 10
        topPadding: 8

        // The drawer button in a row of its own, at the trailing edge above the name box.
        Item {
            width: parent.width
            height: root.height * 0.07
            Item {
                objectName: "drawerButton"
                anchors.right: parent.right
                anchors.rightMargin: 10
                width: root.height * 0.07
                height: width
                Image {
                    objectName: "drawerButtonPlate"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: "image://art/filter_off"
                }
                Image {
                    objectName: "drawerButtonIcon"
                    anchors.centerIn: parent
                    width: root.height * 0.05
                    height: width
                    fillMode: Image.PreserveAspectFit
                    source: "image://art/pro_player_drawer_navigation_icon"
                }
                MouseArea {
                    objectName: "sideMenuButton"
                    anchors.fill: parent
                    onClicked: root.sideMenuOpen = true
                }
            }
        }

        // The badge, the clan's name as its leader wrote it and its code as a tag.
        Row {
            id: nameBox
            objectName: "clanNameBox"
            readonly property real boxH: root.height * 0.1
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.9
            height: boxH
            spacing: 10
            CustomBadgeView {
                anchors.verticalCenter: parent.verticalCenter
                width: nameBox.boxH * 0.9
                height: width
                badge1: root.clan ? root.clan.badge1 : 0
                badge2: root.clan ? root.clan.badge2 : 0
                badge3: root.clan ? root.clan.badge3 : 0
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(1, nameBox.width - nameBox.boxH * 0.9 - nameBox.spacing)
                spacing: 1
                ShadowText {
                    objectName: "clanName"
                    width: Math.max(1, Math.min(implicitWidth, parent.width))
                    text: root.clan ? root.clan.fullName : ""
                    font: Fonts.dinRegular(Math.max(1, nameBox.boxH * 0.5))
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, nameBox.boxH * 0.25)
                }
                ShadowText {
                    objectName: "clanCode"
                    width: Math.max(1, Math.min(implicitWidth, parent.width))
                    // The code others join by, written as the clan's tag.
                    text: "#" + (root.clan ? root.clan.clanId : "")
                    font: Fonts.dinRegular(Math.max(1, nameBox.boxH * 0.3))
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, nameBox.boxH * 0.15)
                }
            }
        }

        ClanInfoView {
            objectName: "clanInfoRow"
            width: parent.width
            height: root.height * 0.1
            rank: root.clan ? root.clan.rank : 0
            upgrade1Lvl: root.clan ? root.clan.upgrade1Lvl : 0
            upgrade2Lvl: root.clan ? root.clan.upgrade2Lvl : 0
            upgrade3Lvl: root.clan ? root.clan.upgrade3Lvl : 0
            upgrade4Lvl: root.clan ? root.clan.upgrade4Lvl : 0
        }
        // Three boxes, each 0.2 of the width, between equal spaces.
        Row {
            id: membersRow
            objectName: "membersRow"
            readonly property real gap: Math.max(0, (width * 0.4 - 6 * spacing) / 4)
            width: parent.width
            height: root.height * 0.05
            spacing: 10
            Item { width: membersRow.gap; height: 1 }
            ClanMembersInfoBoxView {
                objectName: "membersBox"
                width: header.width * 0.2
                height: membersRow.height
                str: root.clan ? root.clan.memberCount + "/" + root.clan.capacity : ""
                str2: L10n.text("members").toUpperCase()
            }
            Item { width: membersRow.gap; height: 1 }
            ClanMembersInfoBoxView {
                objectName: "winsBox"
                width: header.width * 0.2
                height: membersRow.height
                str: root.clan ? String(root.clan.wins) : ""
                str2: L10n.text("champions_wins").toUpperCase()
            }
            Item { width: membersRow.gap; height: 1 }
            // Goals for and against: the clan keeps the scored goals and the difference.
            ClanMembersInfoBoxView {
                objectName: "goalsBox"
                width: header.width * 0.2
                height: membersRow.height
                str: root.clan ? root.clan.scored + ":" + (root.clan.scored - root.clan.diff) : ""
                str2: L10n.text("champions_goals").toUpperCase()
            }
            Item { width: membersRow.gap; height: 1 }
        }
    }

    ListView {
        objectName: "memberList"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        spacing: 5
        model: members
        // Each member on a list row of the kit, 0.9 of the screen wide and 0.15 of that high.
        delegate: Item {
            id: memberRow
            required property var model
            required property int index
            width: ListView.view.width
            height: memberButton.height
            MenuButtonListItemStyle {
                id: memberButton
                objectName: "memberRow"
                anchors.horizontalCenter: parent.horizontalCenter
                rowWidth: root.width * 0.9
                itemRatio: 0.15
                width: rowWidth
                height: rowWidth * itemRatio
                thinStroke: true
                backgroundStrokeColor: "#000000"
                foregroundColor: "#ffffff"
                foregroundColorPressed: "#283754"
                onClicked: {
                    root.chosenMember = { memberId: memberRow.model.memberId, lgn: memberRow.model.lgn,
                                          isMe: memberRow.model.isMe, roleName: memberRow.model.roleName,
                                          donated: memberRow.model.donated, ovr: memberRow.model.ovr }
                    root.showMember = true
                }
                MemberCellView {
                    width: memberButton.width
                    height: memberButton.height
                    lp: memberRow.index
                    proBadgeImage: memberRow.model.proBadgeImage
                    proOvrColor: memberRow.model.proOvrColor
                    lgn: memberRow.model.lgn
                    roleName: memberRow.model.roleName
                    dotColor: memberRow.model.dotColor
                    results: memberRow.model.results
                    donated: memberRow.model.donated
                    ovr: memberRow.model.ovr
                }
            }
        }
    }

    ClanSideMenu {
        anchors.fill: parent
        z: 200
        mainClanModel: root.mainClanModel
        isOpen: root.sideMenuOpen
        onCloseRequested: root.sideMenuOpen = false
        onRowChosen: row => root.openRow(row)
    }

    ModalBottomView {
        z: 300
        isPresented: root.showLeave
        onDismissRequested: root.showLeave = false
        LeaveClanDialog {
            width: root.width
            actions: root.clanActions
            clan: root.clan
            onDismissRequested: root.showLeave = false
        }
    }
    ModalBottomView {
        z: 300
        isPresented: root.showDonate
        onDismissRequested: root.showDonate = false
        DonateClanPointsDialog {
            width: root.width
            actions: root.clanActions
            maxPoints: root.mainClanModel ? root.mainClanModel.myPointsToDonate : 0
            onDismissRequested: root.showDonate = false
        }
    }
    ModalBottomView {
        z: 300
        isPresented: root.showAge
        cancellable: false
        ClanAgeDialog {
            width: root.width
            // The age is stored before this runs: the chat it opens knows it.
            onConfirmed: {
                root.showAge = false
                Navigator.push(root.navigation, chatScreen, {})
            }
        }
    }
    ModalBottomView {
        z: 300
        isPresented: root.showMember
        onDismissRequested: root.showMember = false
        ShowClanMemberDialog {
            width: root.width
            member: root.chosenMember
            members: root.memberList
            onKickRequested: { root.showMember = false; root.showKick = true }
            onRoleRequested: { root.showMember = false; root.showRole = true }
        }
    }
    ModalBottomView {
        z: 300
        isPresented: root.showKick
        onDismissRequested: root.showKick = false
        KickClanMemberDialog {
            width: root.width
            actions: root.clanActions
            member: root.chosenMember
            onDismissRequested: root.showKick = false
        }
    }
    ModalBottomView {
        z: 300
        isPresented: root.showRole
        onDismissRequested: root.showRole = false
        ChangeClanRoleDialog {
            width: root.width
            actions: root.clanActions
            member: root.chosenMember
            onDismissRequested: root.showRole = false
        }
    }
    TextToast {
        z: 400
        objectName: "clanToast"
        text: actions.toastText
        isPresented: actions.showToast
        onDismissRequested: actions.showToast = false
    }

    Component {
        id: leaderboardScreen
        ClanLeaderboardView {
            mainClanModel: root.mainClanModel
        }
    }
    Component {
        id: upgradesScreen
        ClanUpgradesView {
            mainClanModel: root.mainClanModel
        }
    }
    Component {
        id: clanRoundScreen
        LightningRoundView {
            model: LightningRounds.instanceFor(root.mainClanModel && root.mainClanModel.clan
                                               ? root.mainClanModel.clan.clanId : "")
        }
    }
    Component {
        id: chatScreen
        ClanLogView {
            mainClanModel: root.mainClanModel
        }
    }
    Component {
        id: editScreen
        CreateClanView {
            mainClanModel: root.mainClanModel
            editing: true
        }
    }
    Component {
        id: findScreen
        FindClanMenuView {
            mainClanModel: root.mainClanModel
        }
    }
}
