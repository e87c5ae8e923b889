import QtQuick
import Zorv.Ui

// One clan of a list: its badge, its name, and at the right its members over its places. The label
// of a list row: the row draws the face and takes the tap.
Item {
    id: root

    property var entry: ({})

    readonly property real h: height

    Item {
        id: badgeBox
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: root.h * 0.5 + 20
        height: root.h
        CustomBadgeView {
            anchors.centerIn: parent
            width: root.h * 0.5
            height: width
            badge1: root.entry.badge1 || 0
            badge2: root.entry.badge2 || 0
            badge3: root.entry.badge3 || 0
        }
    }
    ShadowText {
        objectName: "clanRowName"
        anchors.left: badgeBox.right
        anchors.right: countText.left
        anchors.verticalCenter: parent.verticalCenter
        height: root.h * 0.4
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.round(root.h * 0.125))
        text: String(root.entry.name || "")
        font: Fonts.dinRegular(Math.max(1, root.h * 0.25))
        color: "white"
    }
    // The members over the places, as 12/15; it shrinks before it would crowd the name.
    ShadowText {
        id: countText
        objectName: "clanRowMembers"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: root.width * 0.28
        height: root.h * 0.7
        leftPadding: 10
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.max(1, Math.round(root.h * 0.2))
        text: root.entry.members || ""
        font: Fonts.dinRegular(Math.max(1, root.h * 0.5))
        color: "white"
    }
}
