import QtQuick
import Zorv.Base
import Zorv.Ui

// One footballer of a level: the badge of his first club at the top left, of his last club at the
// bottom right, and a tick once he is named. Before the version check, neutral badges.
Item {
    id: root

    property var firstClub: 0
    property var lastClub: 0
    property bool completed: false
    property bool realBadges: true

    function badge(clubId) {
        return "image://art/club_" + (root.realBadges ? clubId : 0)
    }

    Image {
        objectName: "firstClub"
        x: 0
        y: 0
        width: root.width * 0.65
        height: width
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 128
        sourceSize.height: 128
        source: root.badge(root.firstClub)
    }
    Image {
        objectName: "lastClub"
        // The last club stands over the first one's corner: the transfer reads from one to the other.
        readonly property bool liesOver: true
        x: root.width - width
        y: root.height - height
        width: root.width * 0.65
        height: width
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 128
        sourceSize.height: 128
        source: root.badge(root.lastClub)
    }
    Image {
        objectName: "tick"
        visible: root.completed
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: root.width * 0.05
        width: root.width * 0.25
        height: width
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 64
        sourceSize.height: 64
        source: "image://art/tick"
    }
}
