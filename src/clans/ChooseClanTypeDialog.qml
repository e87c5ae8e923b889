import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// Open or closed recruitment on one wheel, starting at the opener's choice; OK hands the chosen
// type back, CANCEL nothing.
Column {
    id: root

    property int typeIndex: 0
    // Hands the chosen type (0 open, 1 closed) back when the player confirms.
    signal action(int type)
    signal dismissRequested

    objectName: "chooseClanTypeDialog"
    spacing: 10
    leftPadding: 10
    rightPadding: 10
    bottomPadding: 10

    function confirm() {
        root.action(root.typeIndex)
        root.dismissRequested()
    }
    function cancel() {
        root.dismissRequested()
    }

    Item { width: 1; height: 6 }
    Text {
        objectName: "chooseClanTypeTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: L10n.text("choose_clan_recruitment")
        textFormat: Text.PlainText
        font: Fonts.dinRegular(20)
        color: "#ffffff"
    }
    Item {
        width: root.width - root.leftPadding - root.rightPadding
        height: 150
        clip: true
        ClanWordWheel {
            objectName: "typeWheel"
            anchors.centerIn: parent
            width: 150
            height: 150
            words: ClanTables.clanTypeNames
            index: root.typeIndex
            onPicked: i => root.typeIndex = i
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        StdButtonStyle {
            objectName: "cancelClanType"
            width: 100
            text: L10n.text("cancel").toUpperCase()
            onClicked: root.cancel()
        }
        StdButtonStyle {
            objectName: "confirmClanType"
            width: 100
            text: L10n.text("ok").toUpperCase()
            onClicked: root.confirm()
        }
    }
}
