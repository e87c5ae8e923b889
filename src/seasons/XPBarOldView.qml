import QtQuick
import Zorv.Ui

// One row's segment of the vertical XP bar: stacked, the segments make one bar filled down to the
// player's XP, the XP mark at the current position and the level's badge in the middle.
Item {
    id: root

    required property var seasonRewardProgress
    property color barColor: "#7f24ce"
    // The two-line rows: with the pass, a level counts as claimed only once both lines are.
    property bool paidTrack: false
    property bool paidSeasonPaid: false

    readonly property var level: seasonRewardProgress
    readonly property real trackHeight: level.last ? height * 0.5 : height
    readonly property bool countsClaimed: paidTrack && paidSeasonPaid ? level.claimed && level.claimedPaid
                                                                       : level.claimed
    readonly property string badgeKind: countsClaimed ? "tick" : level.finished ? "reward" : "number"

    Rectangle {
        objectName: "xpTrack"
        width: root.width * 0.1
        height: root.trackHeight
        anchors.horizontalCenter: parent.horizontalCenter
        color: "#878f9b"
    }
    Rectangle {
        objectName: "xpFill"
        width: root.width * 0.1
        height: root.level.hasXpBias ? root.level.xpBias * root.height : root.level.finished ? root.trackHeight : 0
        anchors.horizontalCenter: parent.horizontalCenter
        color: root.barColor
    }

    Item {
        objectName: "xpBadge"
        width: root.width * 0.5
        height: width
        anchors.centerIn: parent

        Image {
            objectName: "xpBadgeImage"
            anchors.fill: parent
            visible: root.badgeKind !== "number"
            source: root.badgeKind === "tick" ? "image://art/circle_accent_tick" : "image://art/circle_reward_pink"
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
            fillMode: Image.PreserveAspectFit
        }
        Rectangle {
            anchors.fill: parent
            visible: root.badgeKind === "number"
            radius: width / 2
            color: "#878f9b"
            ShadowText {
                anchors.centerIn: parent
                text: root.level.levelNum
                font: Fonts.dinRegular(Math.max(6, root.width * 0.4))
                fontSizeMode: Text.Fit
                width: parent.width
                height: parent.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                minimumPixelSize: 4
            }
        }
    }

    SeasonXPIcon {
        objectName: "xpMarker"
        // The mark stands on the bar where the XP is, over a level's badge when it is there.
        readonly property bool liesOver: true
        visible: root.level.hasXpBias
        width: root.width * 0.5
        height: width
        x: root.width * 0.5 - width / 2
        y: root.level.xpBias * root.height - height / 2
    }
}
