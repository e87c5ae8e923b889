import QtQuick
import Zorv.Base
import Zorv.Ui

// The reward of a finished challenge that is not a card: the pack (or the coins) between the
// completed title and the closing line.
Item {
    id: root

    property string kind: "pack"
    property var pack: ({})
    property string reward: ""

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1d2b5a" }
            GradientStop { position: 1.0; color: "#0c0f1e" }
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 16

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: L10n.text("reward_sbc_completed")
            color: "white"
            font: Fonts.dinBold(27)
        }
        Image {
            objectName: "rewardPackImage"
            visible: root.kind === "pack"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width * 0.45
            height: width * 1.5
            source: root.pack.image || ""
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(320, 480)
        }
        Text {
            visible: root.kind === "pack"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: (root.pack.name || "").toUpperCase()
            color: "#eede88"
            font: Fonts.dinBold(30)
        }
        Text {
            visible: root.kind !== "pack"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.reward
            color: "#eede88"
            font: Fonts.dinBold(40)
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: L10n.text("upgrade_succeeds2")
            color: "white"
            font: Fonts.dinRegular(18)
        }
    }
}
