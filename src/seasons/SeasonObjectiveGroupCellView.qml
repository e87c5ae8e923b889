import QtQuick
import Zorv.Ui

// The label of an objective group: its name, a bar of claimed objectives and its state mark.
Item {
    id: root

    required property var seasonObjectiveGroupProgress
    readonly property var group: seasonObjectiveGroupProgress
    readonly property real w: width
    readonly property real h: height
    readonly property int claimedCount: group.finishedCount
    // "tick" (group reward taken), "progress" or "reward" (every objective claimed, reward open).
    readonly property string status: group.claimed ? "tick" : claimedCount < group.objectivesCount ? "progress" : "reward"

    // The name keeps a gap before the count's column; each shrinks inside its own width.
    Column {
        x: root.w * 0.05
        width: root.w * 0.71
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.h * 0.1

        ShadowText {
            objectName: "groupName"
            width: parent.width
            text: root.group.name
            font: Fonts.dinRegular(Math.max(6, root.h * 0.25))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(3, root.h * 0.125)
            elide: Text.ElideRight
        }
        Rectangle {
            objectName: "groupBar"
            width: root.w * 0.5
            height: Math.max(2, root.h * 0.03)
            color: "#ffffff"
            Rectangle {
                objectName: "groupBarFill"
                height: parent.height
                width: root.group.objectivesCount > 0 ? parent.width * root.claimedCount / root.group.objectivesCount : 0
                color: "#108ffa"
            }
        }
    }

    Item {
        x: root.w * 0.8
        width: root.w * 0.15
        height: root.h

        Image {
            objectName: "groupStatusIcon"
            visible: root.status !== "progress"
            anchors.centerIn: parent
            height: root.h * 0.3
            width: height
            source: root.status === "tick" ? "image://art/tick" : "image://art/circle_reward_pink"
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
            fillMode: Image.PreserveAspectFit
        }
        ShadowText {
            objectName: "groupProgressText"
            visible: root.status === "progress"
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.claimedCount + "/" + root.group.objectivesCount
            font: Fonts.dinBold(Math.max(6, root.h * 0.35))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(3, root.h * 0.12)
        }
    }
}
