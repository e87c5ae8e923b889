import QtQuick
import Zorv.Base
import Zorv.Ui

// The reward of a won match: the pack's shield and a button that closes the dialog. The pack is
// already stored when this shows.
Item {
    id: root

    property string packCode: "club"
    signal dismissRequested

    implicitHeight: 330

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 16
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.text("you_have_a_new_reward").toUpperCase()
            textFormat: Text.PlainText
            color: "white"
            font: Fonts.dinBold(22)
        }
        Image {
            objectName: "rewardPack"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 160
            fillMode: Image.PreserveAspectFit
            source: "image://art/pack_" + root.packCode
        }
        StdButtonStyle {
            objectName: "rewardOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            text: L10n.text("ok").toUpperCase()
            onClicked: root.dismissRequested()
        }
    }
}
