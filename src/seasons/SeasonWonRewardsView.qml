import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// What a granted claim paid: the rewards side by side over the dimmed screen, closed with OK.
Item {
    id: root

    property var rewards: []
    readonly property bool shown: rewards && rewards.length > 0
    signal closed

    anchors.fill: parent
    visible: shown
    z: 50

    Rectangle {
        anchors.fill: parent
        color: "#b0000000"
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        objectName: "wonRewardsPanel"
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.9, 360)
        height: column.implicitHeight + 30
        radius: 15
        color: "#1c2733"
        border.color: "#108ffa"
        border.width: 2

        ColumnLayout {
            id: column

            x: 15
            y: 15
            width: parent.width - 30
            spacing: 15

            ShadowText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: L10n.text("season_rewards_won", "LocalizableSeasons").toUpperCase()
                font: Fonts.dinBold(27)
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 20
                Repeater {
                    model: root.rewards
                    SeasonRewardItemView {
                        required property var modelData
                        width: 110
                        height: 150
                        reward: modelData
                    }
                }
            }
            StdButtonStyle {
                objectName: "wonRewardsOk"
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                Layout.preferredWidth: 120
                text: L10n.upper("ok")
                onClicked: {
                    root.rewards = []
                    root.closed()
                }
            }
        }
    }
}
