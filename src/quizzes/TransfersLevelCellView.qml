import QtQuick
import Zorv.Base
import Zorv.Ui

// One transfers level: its name, the lock with what it still needs (closed), its progress (open)
// or a tick (completed), over a blue progress bar.
Item {
    id: root

    property int levelNumber: 0
    property int challengesToUnlock: 0
    property int challengesCompleted: 0
    property int allChallenges: 20

    readonly property bool locked: challengesToUnlock > 0
    readonly property bool finished: !locked && challengesCompleted === allChallenges

    Rectangle {
        id: face
        width: root.width
        height: root.height * 0.91
        radius: 8
        color: root.locked ? "#2a2f33" : "#1c2326"
        border.color: "#000000"
        border.width: 1

        Column {
            anchors.left: parent.left
            anchors.leftMargin: root.width * 0.06
            anchors.verticalCenter: parent.verticalCenter
            width: root.width * 0.62
            ShadowText {
                width: parent.width
                text: L10n.text("level_title") + (root.levelNumber + 1)
                font: Fonts.dinBold(Math.max(1, root.height * 0.26))
                fontSizeMode: Text.HorizontalFit
                color: root.locked ? "#8a9096" : "#ffffff"
            }
            ShadowText {
                objectName: "unlockText"
                visible: root.locked
                width: parent.width
                text: L10n.format("challenges_to_unlock", [root.challengesToUnlock])
                // Two lines beside the lock: one line at a readable size cannot hold the sentence
                // in a half-width cell, and the shadow's layer cut its last letters.
                height: root.height * 0.36
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                verticalAlignment: Text.AlignTop
                font: Fonts.dinRegular(Math.max(1, root.height * 0.15))
                fontSizeMode: Text.Fit
                minimumPixelSize: Math.max(1, Math.round(root.height * 0.08))
                color: "#ffffff"
            }
        }

        Item {
            objectName: "levelState"
            x: root.width * 0.7
            width: root.width * 0.25
            height: parent.height
            Image {
                objectName: "lockImage"
                visible: root.locked
                anchors.centerIn: parent
                height: root.height * 0.3
                width: height
                sourceSize.width: 64
                sourceSize.height: 64
                source: "image://art/lock"
            }
            Image {
                objectName: "tickImage"
                visible: root.finished
                anchors.centerIn: parent
                height: root.height * 0.3
                width: height
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 64
                sourceSize.height: 64
                source: "image://art/tick"
            }
            ShadowText {
                visible: !root.locked && !root.finished
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.challengesCompleted + "/" + root.allChallenges
                font: Fonts.dinRegular(Math.max(1, root.height * 0.3))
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
