import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// The clan name's two words on two wheels over the one word list. The wheels start at the words
// the opener holds and turn only this dialog's choice; OK hands both back, CANCEL nothing.
Column {
    id: root

    property int name1Index: 0
    property int name2Index: 0
    // Hands the first and the second word's index back when the player confirms.
    signal action(int first, int second)
    signal dismissRequested

    objectName: "chooseClanNameDialog"
    spacing: 10
    leftPadding: 10
    rightPadding: 10
    bottomPadding: 10

    function confirm() {
        root.action(root.name1Index, root.name2Index)
        root.dismissRequested()
    }
    function cancel() {
        root.dismissRequested()
    }

    Item { width: 1; height: 6 }
    Text {
        objectName: "chooseClanNameTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: L10n.text("choose_clan_name")
        textFormat: Text.PlainText
        font: Fonts.dinRegular(20)
        color: "#ffffff"
    }
    Item {
        width: root.width - root.leftPadding - root.rightPadding
        height: 150
        clip: true
        Row {
            anchors.centerIn: parent
            spacing: 10
            ClanWordWheel {
                objectName: "nameWheel_0"
                width: 150
                height: 150
                words: ClanTables.clanNameWords
                index: root.name1Index
                onPicked: i => root.name1Index = i
            }
            ClanWordWheel {
                objectName: "nameWheel_1"
                width: 150
                height: 150
                words: ClanTables.clanNameWords
                index: root.name2Index
                onPicked: i => root.name2Index = i
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        StdButtonStyle {
            objectName: "cancelClanName"
            width: 100
            text: L10n.text("cancel").toUpperCase()
            onClicked: root.cancel()
        }
        StdButtonStyle {
            objectName: "confirmClanName"
            width: 100
            text: L10n.text("ok").toUpperCase()
            onClicked: root.confirm()
        }
    }
}
