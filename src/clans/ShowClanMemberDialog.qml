pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Clans

// One member's card: his pro player's card named after him, five lines about him (name, role,
// donations, when he joined and when he was last active) and the actions the viewer may use.
// The clan is read when the dialog is shown and at each tick of the members' clock.
Column {
    id: root

    property var member: ({})
    property ClanMembersModel members: null
    readonly property bool hasMember: root.member !== null && root.member !== undefined
                                      && root.member.memberId !== undefined
    // The clan's own record of the member, with the face of his card; empty while the clan does
    // not hold him. Asked again at each tick of the members, so "Last active" moves on.
    readonly property var details: root.hasMember && root.members !== null
                                   ? root.members.memberCard(root.member.memberId, root.members.tick) : ({})
    readonly property bool known: root.details.memberId !== undefined
    // Room for a line beside the card; a longer one shrinks to half size.
    readonly property real lineRoom: Math.max(60, root.width - root.leftPadding - root.rightPadding - 102)
    readonly property bool mayChangeRole: root.hasMember && root.members !== null
                                          && root.members.mayChangeRole(root.member.memberId)
    readonly property bool mayKick: root.hasMember && root.members !== null
                                    && root.members.mayKick(root.member.memberId)
    signal kickRequested
    signal roleRequested

    function field(name, fallback) {
        if (root.known && root.details[name] !== undefined) return root.details[name]
        if (root.hasMember && root.member[name] !== undefined) return root.member[name]
        return fallback
    }

    objectName: "showClanMemberDialog"
    spacing: 10
    bottomPadding: 10
    leftPadding: 10
    rightPadding: 10

    Item { width: 1; height: 10 }
    Row {
        objectName: "memberCardRow"
        visible: root.hasMember
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Item {
            width: 92
            height: 100
            CardSBView {
                objectName: "memberCard"
                visible: root.known
                anchors.centerIn: parent
                height: 100
                width: height * 100 / 109
                face: root.known ? root.details.face : null
                okPosition: true
                guessRefresh: false
                stamina: -1
                statsMode: false
                subsIcon: -1
                cardVersion: 0
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5
            Repeater {
                model: [
                    { name: "memberLgn", text: String(root.field("lgn", "")) },
                    { name: "memberRole", text: String(root.field("roleName", "")) },
                    { name: "memberDonated", text: L10n.format("donated_clan", [Number(root.field("donated", 0)).toFixed(0)]) },
                    { name: "memberJoined", text: String(root.field("joinedText", "")) },
                    { name: "memberLastActive", text: String(root.field("lastActiveText", "")) }
                ]
                delegate: Text {
                    id: line
                    required property var modelData
                    objectName: line.modelData.name
                    // A moment the server never stamped has no line.
                    visible: line.modelData.text.length > 0
                    width: Math.min(line.implicitWidth, root.lineRoom)
                    height: 24
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    elide: Text.ElideRight
                    text: line.modelData.text
                    font: Fonts.dinRegular(20)
                    color: "white"
                }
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
