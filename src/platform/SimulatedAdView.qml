import QtQuick
import Zorv.Base
import Zorv.Platform

// A simulated full-screen advert: our own promotional card, a visible countdown and a close button.
// A rewarded advert pays when the countdown ends; closing earlier pays nothing.
Rectangle {
    id: root

    required property AdPresentation presentation

    readonly property int secondsLeft: root.presentation ? root.presentation.secondsLeft : 0
    readonly property int totalSeconds: root.presentation ? root.presentation.totalSeconds : 0
    readonly property bool rewarded: root.presentation ? root.presentation.rewarded : false
    readonly property bool earned: root.presentation ? root.presentation.rewardEarned : false

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#14243a" }
        GradientStop { position: 1.0; color: "#2b1240" }
    }

    // The advert takes every touch; only its close button reacts.
    MouseArea {
        anchors.fill: parent
    }

    // Progress of the countdown along the top edge.
    Rectangle {
        anchors.top: parent.top
        height: 4
        width: root.totalSeconds > 0 ? parent.width * (root.totalSeconds - root.secondsLeft) / root.totalSeconds
                                     : parent.width
        color: "#f5c542"
        Behavior on width {
            NumberAnimation { duration: 250 }
        }
    }

    Rectangle {
        id: tag

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 16
        anchors.topMargin: 20
        width: tagText.implicitWidth + 16
        height: 24
        radius: 4
        color: "#33ffffff"

        Text {
            id: tagText
            anchors.centerIn: parent
            text: L10n.text("ad_label")
            color: "#ffffff"
            font.pixelSize: 13
            font.bold: true
        }
    }

    Rectangle {
        id: countdown

        objectName: "adCountdown"
        anchors.right: closeButton.left
        anchors.rightMargin: 10
        anchors.verticalCenter: closeButton.verticalCenter
        width: 36
        height: 36
        radius: 18
        color: "transparent"
        border.color: "#f5c542"
        border.width: 2
        visible: root.secondsLeft > 0

        Text {
            anchors.centerIn: parent
            text: root.secondsLeft
            color: "#ffffff"
            font.pixelSize: 16
            font.bold: true
        }
    }

    Rectangle {
        id: closeButton

        objectName: "adCloseButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        width: 36
        height: 36
        radius: 18
        color: closeArea.pressed ? "#66ffffff" : "#40ffffff"

        // A drawn cross.
        Repeater {
            model: [45, -45]
            Rectangle {
                required property int modelData
                anchors.centerIn: parent
                width: 18
                height: 3
                radius: 1.5
                color: "#ffffff"
                rotation: modelData
            }
        }
        MouseArea {
            id: closeArea
            anchors.fill: parent
            onClicked: root.presentation.close()
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 18

        // The promoted "product": a glowing ball over a pitch.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 240
            radius: 24
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#1f8a4c" }
                GradientStop { position: 1.0; color: "#0e5a30" }
            }

            Repeater {
                model: 6
                Rectangle {
                    required property int index
                    x: 0
                    y: index * 40
                    width: 240
                    height: 20
                    color: "#10ffffff"
                }
            }
            Rectangle {
                anchors.centerIn: parent
                width: 200
                height: 120
                color: "transparent"
                border.color: "#80ffffff"
                border.width: 2
            }
            Rectangle {
                id: ball
                anchors.centerIn: parent
                width: 96
                height: 96
                radius: 48
                color: "#ffffff"
                border.color: "#20262b"
                border.width: 2

                Rectangle {
                    anchors.centerIn: parent
                    width: 30
                    height: 30
                    radius: 6
                    rotation: 45
                    color: "#20262b"
                }
                Repeater {
                    model: 5
                    Rectangle {
                        required property int index
                        readonly property real angle: index * 72 * Math.PI / 180
                        x: 48 + Math.sin(angle) * 38 - width / 2
                        y: 48 - Math.cos(angle) * 38 - height / 2
                        width: 16
                        height: 16
                        radius: 4
                        rotation: index * 72 + 45
                        color: "#20262b"
                    }
                }
            }
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("ad_promo_title")
            color: "#ffffff"
            font.pixelSize: 28
            font.bold: true
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("ad_promo_body")
            color: "#c8d2e0"
            font.pixelSize: 16
            wrapMode: Text.WordWrap
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 48
            radius: 24
            color: "#f5c542"
            Text {
                anchors.centerIn: parent
                text: L10n.text("ad_learn_more")
                color: "#1a1a1a"
                font.pixelSize: 18
                font.bold: true
            }
        }
    }

    Text {
        objectName: "adStatus"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 36
        anchors.horizontalCenter: parent.horizontalCenter
        color: root.earned ? "#08f35c" : "#ffffff"
        font.pixelSize: 16
        text: !root.rewarded ? L10n.text("ad_close_any_time")
            : root.earned ? L10n.text("ad_reward_earned")
            : L10n.format("ad_reward_in", [root.secondsLeft])
    }
}
