import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// Join a clan by the code its members share: the code is looked up, then the clan can be joined.
StdClanNavigationBar {
    id: root
    readonly property alias clanActions: actions

    property StackView navigation: null
    property bool showJoin: false
    property bool looking: false

    objectName: "joinClanByCodeView"
    title: L10n.text("join_using_code").toUpperCase()

    ClanActions {
        id: actions
        mainClanModel: root.mainClanModel
        onFinished: success => {
            if (root.looking) {
                root.looking = false
                root.showJoin = success
                return
            }
            // Joined: reading the clan again replaces the find-a-clan screen this one was opened
            // from, so it leaves the stack first, as the create screen does.
            if (success && root.mainClanModel) root.backRequested()
        }
    }

    // The code field and JOIN at the top of the screen.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 10
        spacing: 10
        KitTextField {
            id: codeField
            objectName: "clanCodeField"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 30
            topPadding: 0
            bottomPadding: 0
            fontSize: 20
            horizontalAlignment: TextInput.AlignHCenter
            placeholderText: L10n.text("enter_clan_code")
            background: Rectangle {
                radius: height / 2
                color: "#383846"
                border.color: codeField.activeFocus ? "#108ffa" : "transparent"
                border.width: 1
            }
        }
        StdButtonStyle {
            objectName: "findByCodeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            enabled: !actions.inProgress
            text: L10n.text("join").toUpperCase()
            onClicked: {
                // The field shows the code as it is looked up.
                codeField.text = codeField.text.toUpperCase()
                root.looking = true
                actions.findById(codeField.text)
            }
        }
        ZorvActivityIndicatorView {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: actions.inProgress
            width: 40
            height: 40
        }
    }

    ModalBottomView {
        z: 300
        isPresented: root.showJoin
        onDismissRequested: root.showJoin = false
        JoinClanDialog {
            width: root.width
            actions: root.clanActions
            clan: actions.foundClan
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
}
