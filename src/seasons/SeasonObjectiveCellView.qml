import QtQuick
import Zorv.Ui

// The label of one objective: its name and its state mark.
Item {
    id: root

    required property var seasonObjectiveProgress
    readonly property var objective: seasonObjectiveProgress
    // "tick" (claimed), "empty" (counting) or "reward" (complete, to be claimed).
    readonly property string status: objective.claimed ? "tick" : objective.completed ? "reward" : "empty"

    ShadowText {
        x: root.width * 0.05
        width: root.width * 0.8
        height: root.height
        verticalAlignment: Text.AlignVCenter
        text: root.objective.name
        font: Fonts.dinRegular(Math.max(6, root.height * 0.5))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(3, root.height * 0.22)
        elide: Text.ElideRight
    }
    // Still counting: a plain grey disc; claimed and ready to claim are the art's marks.
    Rectangle {
        visible: root.status === "empty"
        x: root.width * 0.87
        anchors.verticalCenter: parent.verticalCenter
        height: root.height * 0.6
        width: height
        radius: width / 2
        color: "#5e6369"
    }
    Image {
        objectName: "objectiveStatusIcon"
        visible: root.status !== "empty"
        x: root.width * 0.87
        anchors.verticalCenter: parent.verticalCenter
        height: root.height * 0.6
        width: height
        source: root.status === "tick" ? "image://art/tick" : root.status === "reward" ? "image://art/circle_reward_pink" : ""
        sourceSize.width: Math.ceil(width * 2)
        sourceSize.height: Math.ceil(height * 2)
        fillMode: Image.PreserveAspectFit
    }
}
