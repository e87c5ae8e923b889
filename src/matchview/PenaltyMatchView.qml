import QtQuick
import Zorv.Ui
import Zorv.Matchview

// The goal scene of the penalty duel: the goal, its places, the standing and the diving keeper
// and the ball, which flies to its place or into the keeper's glove.
Rectangle {
    id: root

    required property PenaltyObservableObject model
    readonly property real bigW: width
    readonly property real bigH: height
    readonly property var pose: model.goalkeeperPose
    readonly property bool hasPose: pose.goalResId !== undefined
    readonly property real keeperX: !hasPose || pose.saveNum === 3 ? 0 : (pose.flip ? -bigW * 0.18 : bigW * 0.18)
    readonly property real keeperY: hasPose ? bigH * 0.29 * (pose.verticalBias - 0.5) : 0
    // The keepers wear the kit of the side they keep goal for: the art paints them in it.
    readonly property string kitArgument: {
        const kit = root.model.keeperKit
        return "?kit=" + Qt.rgba(kit.r, kit.g, kit.b, 1).toString().substring(1)
    }

    color: Colors.fromHex("#7f000000")

    // The goal fitted into the scene at its own proportions, which are the scene's: the place
    // grid below lies inside its frame.
    Image {
        id: goalPicture
        objectName: "goalPicture"
        readonly property real aspect: 98 / 39
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * aspect)
        height: width / aspect
        source: "image://art/goal"
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
    }
    Item {
        id: inner
        width: root.bigW * 0.97
        height: root.bigH * 0.94
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.bigH * 0.015

        GoalPlacesView {
            // The places are tapped around the keeper standing in the goal and the ball on its way:
            // both are drawn over them by design.
            readonly property bool tucked: true
            anchors.fill: parent
            model: root.model
        }
        Image {
            objectName: "divingKeeper"
            visible: root.model.ballKicked && root.hasPose
            width: root.bigW * 0.42
            height: width * 246 / 367
            x: (inner.width - width) / 2 + root.keeperX
            y: (inner.height - height) / 2 + root.keeperY
            source: root.hasPose ? "image://art/" + root.pose.goalResId + root.kitArgument : ""
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
            // A pose of the right side is its left one seen in a mirror.
            mirror: root.hasPose && root.pose.flip
            opacity: root.model.ballKicked ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 500 } }
        }
        Image {
            objectName: "standingKeeper"
            height: root.bigW * 0.27
            width: height * 367 / 246
            x: (inner.width - width) / 2
            y: (inner.height - height) / 2 + root.bigW * 0.055
            source: "image://art/goal0" + root.kitArgument
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
            opacity: root.model.showLines ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 500 } }
        }
        // The match's ball: drawn here, so every stadium's ball name shows a ball.
        Rectangle {
            id: ball
            objectName: "penaltyBall"
            visible: root.model.showBall
            width: root.bigW * 0.055
            height: width
            radius: width / 2
            color: "white"
            border.color: "#1c1c1c"
            border.width: Math.max(1, width / 10)
            readonly property int place: root.model.ballPlaceNum
            readonly property real targetX: {
                if (!root.model.goal && root.hasPose)
                    return root.bigW * 0.42 * (root.pose.handX / 367 - 0.5) + root.keeperX
                return place === 1 || place === 2 ? -root.bigW * 0.3 : place === 3 ? 0 : root.bigW * 0.3
            }
            readonly property real targetY: {
                if (!root.model.goal && root.hasPose)
                    return root.bigH * 0.71 * (root.pose.handY / 246 - 0.5) + root.keeperY
                return place === 2 || place === 5 ? root.bigH * 0.25 : -root.bigH * 0.25
            }
            x: inner.width / 2 - width / 2 + (root.model.ballKicked ? targetX : 0)
            y: inner.height / 2 - height / 2 + (root.model.ballKicked ? targetY : root.bigH * 1.8)
            Behavior on x { NumberAnimation { duration: 500 } }
            Behavior on y { NumberAnimation { duration: 500 } }
        }
    }
}
