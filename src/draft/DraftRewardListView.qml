import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Draft

// A draft prize table: what a run pays for 0 to 4 wins.
StdNavigationBar {
    id: root

    property var rewards: []
    property StackView navigation: null

    title: L10n.text("rewards")
    backgroundImage: "image://art/maziaje2"

    ListView {
        objectName: "rewardRows"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: root.width * 0.8
        height: parent.height - 10
        spacing: 10
        clip: true
        model: root.rewards
        delegate: RewardView {
            required property var modelData
            width: ListView.view.width
            height: width * 0.36
            reward: modelData
        }
    }
}
