import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// Buying the next level of one upgrade: its name, the question and the next level's bonus (the
// price stands on the upgrade's row the dialog was opened from).
Column {
    id: root

    property ClanActions actions: null
    property var upgrade: ({})
    property bool mayUpgrade: false
    property bool sent: false
    signal dismissRequested

    objectName: "upgradeClanDialog"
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
    ShadowText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: String(root.upgrade.name || "").toUpperCase()
        font: Fonts.dinBold(24)
        color: "white"
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: L10n.text(root.mayUpgrade ? "clan_upgrade_are_you_sure" : "clan_upgrade_no_right_to_upgrade_desc")
        font: Fonts.dinRegular(18)
        color: "white"
    }
    // What the next level brings, under the question.
    Text {
        objectName: "upgradeNextBonus"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width - 20
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        text: String(root.upgrade.nextBonus || "")
        font: Fonts.dinRegular(25)
        color: "#ffffff"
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
            objectName: "cancelUpgrade"
            text: L10n.text(root.mayUpgrade ? "cancel" : "ok").toUpperCase()
            onClicked: root.dismissRequested()
        }
        StdButtonStyle {
            objectName: "confirmUpgrade"
            visible: root.mayUpgrade
            width: 100
            text: L10n.text("upgrade").toUpperCase()
            onClicked: {
                root.sent = true
                root.actions.upgrade(root.upgrade.upgradeNum)
            }
        }
    }
}
