import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// Leaving the clan, after a question that warns the last member that the clan goes with him.
Column {
    id: root

    property ClanActions actions: null
    property Clan clan: null
    property bool sent: false
    signal dismissRequested

    objectName: "leaveClanDialog"
    spacing: 10
    bottomPadding: 10

    Connections {
        target: root.actions
        function onFinished() {
            if (!root.sent) return
            root.sent = false
            root.dismissRequested()
        }
    }

    Item { width: 1; height: 10 }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: L10n.text(root.clan && root.clan.memberCount < 2 ? "leave_clan_are_sure_empty_clan" : "leave_clan_are_sure")
        font: Fonts.dinRegular(25)
        color: "#ff4d4d"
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
            text: L10n.text("no").toUpperCase()
            onClicked: root.dismissRequested()
        }
        StdButtonStyle {
            objectName: "leaveButton"
            width: 100
            text: L10n.text("yes").toUpperCase()
            onClicked: {
                root.sent = true
                root.actions.leave()
            }
        }
    }
}
