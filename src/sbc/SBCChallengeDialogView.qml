import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards

// The finish dialog: the reward, the requirement lines and the buttons to close or exchange.
ColumnLayout {
    id: root

    property string reward: ""
    property var rewardView: ({})
    property var items: []
    property bool hideOkButton: false

    signal dismiss
    signal ok

    spacing: 20

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 10
        Layout.preferredWidth: 100
        Layout.preferredHeight: 100
        radius: 8
        color: Colors.fromHex("#2a2940")
        RewardItemView {
            objectName: "dialogReward"
            anchors.fill: parent
            anchors.margins: 6
            visible: root.rewardView.kind !== undefined
            reward: root.rewardView
        }
        Text {
            anchors.centerIn: parent
            visible: root.rewardView.kind === undefined
            text: root.reward
            color: "white"
            font: Fonts.dinBold(22)
        }
    }
    RequirementListView {
        Layout.alignment: Qt.AlignHCenter
        items: root.items
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 10
        spacing: 10

        StdButtonStyle {
            Layout.fillWidth: false
            Layout.preferredWidth: 100
            text: L10n.text("cancel").toUpperCase()
            onClicked: root.dismiss()
        }
        StdButtonStyle {
            visible: !root.hideOkButton
            Layout.fillWidth: false
            Layout.preferredWidth: 100
            objectName: "exchangeButton"
            text: L10n.text("exchange").toUpperCase()
            onClicked: root.ok()
        }
    }
}
