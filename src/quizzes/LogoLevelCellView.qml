import QtQuick
import Zorv.Base
import Zorv.Ui

// One quiz level as the label of a list row (the row draws the face and takes the tap): its name
// and, while closed, what it still needs at the left; at the right a lock (closed), the solved count
// (open) or a tick (complete); a progress bar of the level's solves along the bottom.
Item {
    id: root

    property int levelNumber: 0
    property int challengesToUnlock: 0
    property int challengesCompleted: 0
    property int allChallenges: 30
    property string unlockKey: "challenges_to_unlock"
    // The team guesser writes the solved count in the bold face.
    property bool boldCount: false

    readonly property bool locked: challengesToUnlock > 0
    readonly property bool finished: !locked && challengesCompleted === allChallenges

    Item {
        id: face
        width: root.width
        height: root.height * 0.91

        // The two lines: the name keeps its height whether the second line shows or not.
        Column {
            anchors.left: parent.left
            anchors.leftMargin: root.width * 0.05
            anchors.verticalCenter: parent.verticalCenter
            width: root.width * 0.63
            ShadowText {
                objectName: "levelName"
                width: parent.width
                text: "LEVEL " + (root.levelNumber + 1)
                font: Fonts.dinBold(Math.max(1, root.height * 0.3))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, Math.round(root.height * 0.15))
                color: "#ffffff"
            }
            ShadowText {
                objectName: "unlockText"
                opacity: root.locked ? 1 : 0
                width: parent.width
                height: root.height * 0.36
                text: L10n.format(root.unlockKey, [root.challengesToUnlock])
                // Two lines beside the lock: one line at a readable size cannot hold the sentence
                // in a half-width cell.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                verticalAlignment: Text.AlignTop
                font: Fonts.dinRegular(Math.max(1, root.height * 0.18))
                fontSizeMode: Text.Fit
                minimumPixelSize: Math.max(1, Math.round(root.height * 0.09))
                color: "#ffffff"
            }
        }

        Item {
            objectName: "levelState"
            x: root.width * 0.7
            width: root.width * 0.25
            height: parent.height
            Image {
                objectName: root.locked ? "lockImage" : "tickImage"
                visible: root.locked || root.finished
                anchors.centerIn: parent
                height: root.height * 0.3
                width: height
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 64
                sourceSize.height: 64
                source: root.locked ? "image://art/lock" : (root.finished ? "image://art/tick" : "")
            }
            ShadowText {
                objectName: "levelCount"
                visible: !root.locked && !root.finished
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.challengesCompleted + "/" + root.allChallenges
                font: root.boldCount ? Fonts.dinBold(Math.max(1, root.height * 0.3))
                                     : Fonts.dinRegular(Math.max(1, root.height * 0.3))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, Math.round(root.height * 0.15))
                color: "#ffffff"
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: root.width
        height: root.height * 0.09
        color: "#878f9b"
        Rectangle {
            objectName: "progressBar"
            width: root.width * (root.allChallenges > 0 ? root.challengesCompleted / root.allChallenges : 0)
            height: parent.height
            color: "#108ffa"
        }
    }
}
