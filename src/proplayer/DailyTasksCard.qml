import QtQuick
import Zorv.Base
import Zorv.Ui

// One daily task as a card: what to do, what it pays (a part or points, plus experience) and how
// far the player has got. It only draws; taps belong to the screen around it.
Item {
    id: root

    required property var task
    property bool male: true
    property bool goalkeeper: false

    readonly property real w: width
    readonly property real h: height

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 10
        color: "#7ea4a4a4"
        border.color: "#000000"
        border.width: 1
        clip: true

        Column {
            anchors.fill: parent

            Item { width: 1; height: root.h * 0.1 }
            ShadowText {
                objectName: "taskDescription"
                width: root.w - 20
                height: root.h * 0.3
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.task.description ?? ""
                color: "#ffffff"
                font: Fonts.dinBold(Math.max(1, root.h * 0.25))
                // Shrunk until the whole text fits the frame, which holds two lines of it: a line
                // cap would cut the text instead of shrinking it.
                fontSizeMode: Text.Fit
                minimumPixelSize: 1
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Item { width: 1; height: root.h * 0.1 }
            Row {
                width: root.w
                height: root.h * 0.35
                Item {
                    width: root.w * 0.5
                    height: parent.height
                    // The part as the shop shows it, square in its cell; an empty frame when the
                    // record names no part type.
                    ProPlayerItemView {
                        objectName: "taskPartReward"
                        anchors.centerIn: parent
                        visible: root.task.hasPart === true
                        width: parent.height
                        height: parent.height
                        part: root.task.part ?? ({present: false})
                        chosen: false
                        suggested: false
                        // Only draws: a tap goes through to the screen's card.
                        enabled: false
                    }
                    Row {
                        objectName: "taskPointsReward"
                        anchors.centerIn: parent
                        visible: root.task.hasPart !== true
                        spacing: 5
                        ShadowText {
                            text: String(root.task.points ?? 0)
                            color: "#ffffff"
                            font: Fonts.dinBold(Math.max(1, root.h * 0.17))
                        }
                        Image {
                            objectName: "taskPointsIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            width: root.h * 0.15
                            height: width
                            sourceSize.width: 64
                            sourceSize.height: 64
                            source: "image://art/po_points"
                        }
                    }
                }
                Item {
                    width: root.w * 0.5
                    height: parent.height
                    Row {
                        anchors.centerIn: parent
                        spacing: 5
                        ShadowText {
                            objectName: "taskXpReward"
                            text: String(root.task.xp ?? 0)
                            color: "#ffffff"
                            font: Fonts.dinBold(Math.max(1, root.h * 0.17))
                        }
                        Image {
                            objectName: "taskXpIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            width: root.h * 0.15
                            height: width
                            sourceSize.width: 64
                            sourceSize.height: 64
                            source: "image://art/xp_pro_icon"
                        }
                    }
                }
            }
        }

        // The progress strip follows the card's lower corners (the frame clips it).
        Item {
            anchors.bottom: parent.bottom
            width: root.w
            height: root.h * 0.15
            Rectangle {
                anchors.fill: parent
                color: root.task.complete ? "#08f35c" : "#878f9b"
            }
            Rectangle {
                objectName: "taskProgressFill"
                visible: !root.task.complete
                height: parent.height
                width: root.w * (root.task.progress ?? 0)
                color: "#108ffa"
            }
            ShadowText {
                objectName: "taskStatus"
                anchors.fill: parent
                text: root.task.statusText ?? ""
                color: "#ffffff"
                font: Fonts.dinBold(Math.max(1, root.h * 0.1))
                fontSizeMode: Text.Fit
                minimumPixelSize: 1
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
