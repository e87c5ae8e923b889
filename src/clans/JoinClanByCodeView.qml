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
    // What the last lookup failed with; while set it stands in place of the form, until the player
    // goes back (the next visit starts with the form again).
    property string lookupError: ""

    objectName: "joinClanByCodeView"
    title: L10n.text("join_using_code").toUpperCase()

    // The lookup of a typed code: its failure shows in place of the form, never as a toast.
    ClanActions {
        id: lookup
        mainClanModel: root.mainClanModel
        onFinished: success => {
            root.lookupError = success ? "" : lookup.toastText
            root.showJoin = success
        }
    }
    // The join dialog's actions: a failed join is said in the toast over the form.
    ClanActions {
        id: actions
        mainClanModel: root.mainClanModel
        onFinished: success => {
            // Joined: reading the clan again replaces the find-a-clan screen this one was opened
            // from, so it leaves the stack first, as the create screen does.
            if (success && root.mainClanModel) root.backRequested()
        }
    }

    InfoText {
        objectName: "joinByCodeError"
        visible: root.lookupError.length > 0
        anchors.centerIn: parent
        width: parent.width * 0.85
        height: parent.height * 0.5
        text: root.lookupError
    }
    ZorvActivityIndicatorView {
        objectName: "joinByCodeLoading"
        visible: root.lookupError.length === 0 && lookup.inProgress
        anchors.centerIn: parent
        width: 40
        height: 40
    }

    // The code field and JOIN at the top of the screen, while nothing is looked up and nothing failed.
    Column {
        objectName: "joinByCodeForm"
        visible: root.lookupError.length === 0 && !lookup.inProgress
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
            text: L10n.text("join").toUpperCase()
            onClicked: {
                // The field shows the code as it is looked up.
                codeField.text = codeField.text.toUpperCase()
                lookup.findById(codeField.text)
            }
        }
    }

    ModalBottomView {
        z: 300
        isPresented: root.showJoin
        onDismissRequested: root.showJoin = false
        JoinClanDialog {
            width: root.width
            actions: root.clanActions
            clan: lookup.foundClan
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
