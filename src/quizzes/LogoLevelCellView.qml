import QtQuick
import Zorv.Base
import Zorv.Ui

// One quiz level: its number, and either the solved logos it still needs (closed) or its
// progress with a bar; a completed level shows a tick.
Rectangle {
    id: root

    property int levelNumber: 0
    property int challengesToUnlock: 0
    property int challengesCompleted: 0
    property int allChallenges: 30
    property string unlockKey: "logos_to_unlock"

    readonly property bool locked: challengesToUnlock > 0
    readonly property bool finished: !locked && challengesCompleted === allChallenges

    color: locked ? "#2a2f33" : "#1c2326"
    border.color: finished ? "#3fbf5f" : (locked ? "#3a4045" : "#108ffa")
    border.width: 2
    radius: 10
    clip: true

    Column {
        anchors.centerIn: parent
        width: parent.width * 0.9
        spacing: root.height * 0.05
        ShadowText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("level_title") + (root.levelNumber + 1)
            font: Fonts.dinBold(Math.max(1, root.height * 0.18))
            fontSizeMode: Text.HorizontalFit
            color: root.locked ? "#8a9096" : "#ffffff"
        }
        ShadowText {
            objectName: "levelState"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.locked ? L10n.format(root.unlockKey, [root.challengesToUnlock])
                              : (root.finished ? "\u2713 " : "") + root.challengesCompleted + "/" + root.allChallenges
            font: Fonts.dinRegular(Math.max(1, root.height * 0.14))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, Math.round(root.height * 0.08))
            color: root.finished ? "#3fbf5f" : "#ffffff"
        }
    }

    Image {
        objectName: "lockImage"
        visible: root.locked
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: root.height * 0.08
        height: root.height * 0.22
        width: height
        sourceSize.width: 64
        sourceSize.height: 64
        source: "image://art/lock"
    }

    Rectangle {
        visible: !root.locked
        anchors.bottom: parent.bottom
        width: root.width
        height: root.height * 0.08
        color: "#878f9b"
        Rectangle {
            width: root.width * (root.allChallenges > 0 ? root.challengesCompleted / root.allChallenges : 0)
            height: parent.height
            color: "#108ffa"
        }
    }
}
