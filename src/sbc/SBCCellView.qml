import QtQuick
import Zorv.Ui
import Zorv.Rewards

// One challenge of the list: its reward, its name and a status bar telling what a tap does.
Item {
    id: root

    required property string name
    required property string reward
    // The reward as the reward views draw it; without one the reward's text stands in.
    property var rewardView: ({})
    required property string statusText
    required property string statusColor
    property bool adBadge: false

    Column {
        anchors.centerIn: parent
        width: root.width

        Rectangle {
            width: root.width * 0.7
            height: root.height * 0.5
            anchors.horizontalCenter: parent.horizontalCenter
            radius: 8
            color: Colors.fromHex("#2a2940")

            RewardItemView {
                objectName: "cellReward"
                anchors.centerIn: parent
                visible: root.rewardView.kind !== undefined
                height: parent.height * 0.9
                width: height * 0.85
                reward: root.rewardView
            }
            Text {
                anchors.centerIn: parent
                visible: root.rewardView.kind === undefined
                text: root.reward
                color: "white"
                font: Fonts.dinBold(root.height * 0.12)
            }
        }
        Item { width: 1; height: 5 }
        ShadowText {
            objectName: "cellName"
            width: root.width - 10
            height: root.height * 0.15
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            // Inside its own box: the shadow's layer is that box.
            verticalAlignment: Text.AlignVCenter
            text: root.name
            color: "#ffffff"
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: root.height * 0.075
            font: Fonts.dinBold(root.height * 0.15)
        }
        Item { width: 1; height: 5 }
        Rectangle {
            width: root.width
            height: root.height * 0.12
            color: Colors.fromHex(root.statusColor)

            ShadowText {
                objectName: "cellStatus"
                anchors.centerIn: parent
                text: root.statusText
                color: "white"
                font: Fonts.dinBold(root.width * 0.08)
            }
        }
    }

    Image {
        objectName: "adBadge"
        visible: root.adBadge
        anchors.centerIn: parent
        height: root.height * 0.4
        width: root.width
        fillMode: Image.PreserveAspectFit
        source: root.adBadge ? "image://art/ad_small" : ""
    }
}
