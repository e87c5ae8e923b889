import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// Joining one listed clan; a player already in a clan confirms the change first.
Column {
    id: root

    property ClanActions actions: null
    property var clan: ({})
    property bool inClan: false
    property bool showConfirm: false
    property bool confirmAccepted: false
    property bool sent: false
    signal dismissRequested

    objectName: "joinClanDialog"
    spacing: 10
    bottomPadding: 10

    function join() {
        if (root.actions.inProgress) return
        if (root.inClan && !root.confirmAccepted) {
            root.showConfirm = true
            return
        }
        root.sent = true
        root.actions.join(root.clan.clanId)
    }
    Connections {
        target: root.actions
        function onFinished() {
            if (!root.sent) return
            root.sent = false
            root.showConfirm = false
            root.confirmAccepted = false
            root.dismissRequested()
        }
    }

    Item { width: 1; height: 10 }
    CustomBadgeView {
        visible: !root.showConfirm
        anchors.horizontalCenter: parent.horizontalCenter
        width: 50
        height: 50
        badge1: root.clan.badge1 || 0
        badge2: root.clan.badge2 || 0
        badge3: root.clan.badge3 || 0
    }
    ShadowText {
        objectName: "joinClanName"
        visible: !root.showConfirm
        anchors.horizontalCenter: parent.horizontalCenter
        text: String(root.clan.name || "")
        font: Fonts.dinBold(22)
        color: "white"
    }
    Text {
        visible: !root.showConfirm
        anchors.horizontalCenter: parent.horizontalCenter
        text: (root.clan.members || "") + " " + L10n.text("members")
        font: Fonts.dinRegular(18)
        color: "white"
    }
    // Only a clan that has a leader text names its leader.
    Text {
        objectName: "joinClanLeader"
        visible: !root.showConfirm && String(root.clan.leader || "").length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width - 40
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: L10n.text("leader") + ": " + (root.clan.leader || "")
        font: Fonts.dinRegular(20)
        color: "white"
    }
    Text {
        visible: root.showConfirm
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: L10n.text("are_you_sure_change_clan")
        font: Fonts.dinRegular(25)
        color: "white"
    }
    ZorvActivityIndicatorView {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 30
        height: 30
        visible: root.actions && root.actions.inProgress
    }
    Row {
        visible: !(root.actions && root.actions.inProgress)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        StdButtonStyle {
            width: 100
            text: L10n.text(root.showConfirm ? "no" : "cancel").toUpperCase()
            onClicked: root.dismissRequested()
        }
        StdButtonStyle {
            objectName: "joinButton"
            width: 100
            text: L10n.text(root.showConfirm ? "yes" : "join").toUpperCase()
            onClicked: {
                if (root.showConfirm) {
                    root.showConfirm = false
                    root.confirmAccepted = true
                }
                root.join()
            }
        }
    }
}
