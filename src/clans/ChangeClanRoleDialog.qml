pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// The leader's role picker for one member; handing over the leadership asks once more. The
// choices are locked while the call runs, so the answer's text names the role that was sent.
Column {
    id: root

    property ClanActions actions: null
    property var member: ({})
    property int selectedOption: 0
    property bool showConfirm: false
    property bool sent: false
    readonly property bool busy: root.actions !== null && root.actions.inProgress
    signal dismissRequested

    objectName: "changeClanRoleDialog"
    spacing: 10
    bottomPadding: 10

    function send() {
        if (root.busy) return
        root.sent = true
        root.actions.changeRole(root.member.memberId, root.member.lgn, root.selectedOption)
    }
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
        visible: !root.showConfirm
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        text: root.member.lgn || ""
        font: Fonts.dinRegular(20)
        color: "white"
    }
    Column {
        visible: !root.showConfirm
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5
        Repeater {
            model: [{ role: 3, key: "leader" }, { role: 2, key: "coleader" }, { role: 0, key: "member" }]
            delegate: RadioButton {
                required property var modelData
                objectName: "roleOption_" + modelData.role
                enabled: !root.busy
                isSelected: root.selectedOption === modelData.role
                label: L10n.text(modelData.key).toUpperCase()
                onSelectRequested: root.selectedOption = modelData.role
            }
        }
    }
    Text {
        visible: !root.showConfirm
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        text: L10n.text(root.selectedOption === 3 ? "leader_desc" : root.selectedOption === 2 ? "coleader_desc" : "member_desc")
        font: Fonts.dinRegular(20)
        color: "white"
    }
    Text {
        visible: root.showConfirm
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width - 30
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: L10n.format("change_role_to_leader", [root.member.lgn || ""])
        font: Fonts.dinRegular(25)
        color: "#ff4d4d"
    }
    ZorvActivityIndicatorView {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 30
        height: 30
        visible: root.busy
    }
    Row {
        visible: !root.busy
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        StdButtonStyle {
            width: 100
            text: L10n.text(root.showConfirm ? "no" : "cancel").toUpperCase()
            onClicked: root.dismissRequested()
        }
        StdButtonStyle {
            objectName: "roleOk"
            width: 100
            text: L10n.text(root.showConfirm ? "yes" : "OK").toUpperCase()
            onClicked: {
                if (root.showConfirm) {
                    root.showConfirm = false
                    root.send()
                } else if (root.selectedOption === 3) {
                    root.showConfirm = true
                } else {
                    root.send()
                }
            }
        }
    }
}
