import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// One member's card: name, role, donations and pro overall, with the actions the viewer may use.
Column {
    id: root

    property var member: ({})
    property ClanMembersModel members: null
    readonly property bool mayChangeRole: root.members !== null && root.member.memberId !== undefined
                                          && root.members.mayChangeRole(root.member.memberId)
    readonly property bool mayKick: root.members !== null && root.member.memberId !== undefined
                                    && root.members.mayKick(root.member.memberId)
    signal kickRequested
    signal roleRequested

    objectName: "showClanMemberDialog"
    spacing: 10
    bottomPadding: 10

    Item { width: 1; height: 10 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Rectangle {
            width: 92
            height: 100
            radius: 6
            color: "#7a5cc9"
            ShadowText {
                anchors.centerIn: parent
                text: Number(root.member.ovr || 45).toFixed(0)
                font: Fonts.dinBold(34)
                color: "white"
            }
        }
        Column {
            spacing: 5
            Text {
                textFormat: Text.PlainText
                text: root.member.lgn || ""
                font: Fonts.dinRegular(20)
                color: "white"
            }
            Text {
                text: root.member.roleName || ""
                font: Fonts.dinRegular(20)
                color: "white"
            }
            Text {
                text: L10n.format("donated_clan", [root.member.donated || 0])
                font: Fonts.dinRegular(20)
                color: "white"
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        StdButtonStyle {
            objectName: "roleButton"
            visible: root.mayChangeRole
            width: 100
            text: L10n.text("role").toUpperCase()
            onClicked: root.roleRequested()
        }
        StdButtonStyle {
            objectName: "kickButton"
            visible: root.mayKick
            width: 100
            text: L10n.text("kick").toUpperCase()
            onClicked: root.kickRequested()
        }
    }
}
