import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// Confirms and sends the removal of one member.
Column {
    id: root

    property ClanActions actions: null
    property var member: ({})
    property bool sent: false
    signal dismissRequested

    objectName: "kickClanMemberDialog"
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
        width: root.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: L10n.format("kick_are_you_sure", [root.member.lgn || ""])
        font: Fonts.dinRegular(22)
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
            text: L10n.text("cancel").toUpperCase()
            onClicked: root.dismissRequested()
        }
        StdButtonStyle {
            objectName: "confirmKick"
            width: 100
            text: L10n.text("kick").toUpperCase()
            onClicked: {
                root.sent = true
                root.actions.kick(root.member.memberId, root.member.lgn)
            }
        }
    }
}
