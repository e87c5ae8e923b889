import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Draft

// One level of the draft challenges: its name, the completions it still needs, a lock, a tick or
// its progress count, and a progress bar.
Rectangle {
    id: root

    property int levelNumber: 1
    property int challengesToUnlock: 0
    property int challengesCompleted: 0
    property int allChallenges: 10

    readonly property bool locked: challengesToUnlock >= 1
    readonly property bool finished: !locked && challengesCompleted === allChallenges
    readonly property real completedFraction: allChallenges > 0 ? challengesCompleted / allChallenges : 0

    color: "#1c2326"
    radius: 10
    clip: true

    Item {
        id: content
        width: root.width
        height: root.height * 0.91

        DraftChallengeInfoView {
            width: root.width * 0.8
            height: content.height
            name: "LEVEL " + root.levelNumber
            desc: L10n.format("challenges_to_unlock", [root.challengesToUnlock])
            hideDesc: !root.locked
        }

        Item {
            x: root.width * 0.8
            width: root.width * 0.15
            height: content.height
            Image {
                objectName: "stateImage"
                visible: root.locked || root.finished
                anchors.centerIn: parent
                width: content.height * 0.3
                height: width
                source: "image://art/" + (root.locked ? "lock" : "tick")
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
            }
            ShadowText {
                objectName: "progressCount"
                visible: !root.locked && !root.finished
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.challengesCompleted + "/" + root.allChallenges
                font: Fonts.dinRegular(Math.max(1, content.height * 0.25))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, Math.round(content.height * 0.125))
                color: "#ffffff"
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: root.width
        height: root.height * 0.09
        color: Colors.fromHex("#878f9b")
        Rectangle {
            objectName: "progressFill"
            width: root.width * root.completedFraction
            height: parent.height
            color: Colors.fromHex("#108ffa")
        }
    }
}
