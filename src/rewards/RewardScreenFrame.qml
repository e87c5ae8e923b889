pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui

// The one reward screen: a title, the rewards (already paid by the caller) revealed one after
// the other, a line below and a button that closes. It never pays anything.
Item {
    id: root

    property var rewards: []            // view descriptions (reward items' getView)
    property string titleKey: "you_have_a_new_reward"
    property string bottomKey: ""
    property string backgroundImage: "" // an art name over the gradient; empty: the gradient alone
    signal closeRequested
    signal backRequested

    implicitWidth: 390
    implicitHeight: 844

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1b2a4a" }
            GradientStop { position: 0.55; color: "#0d1426" }
            GradientStop { position: 1; color: "#05070d" }
        }
    }

    Image {
        objectName: "screenBackground"
        anchors.fill: parent
        visible: root.backgroundImage.length > 0
        source: root.backgroundImage.length > 0 ? "image://art/" + root.backgroundImage : ""
        fillMode: Image.PreserveAspectCrop
    }

    Column {
        anchors.centerIn: parent
        width: parent.width * 0.9
        spacing: 24

        ShadowText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: L10n.text(root.titleKey)
            font: Fonts.dinBold(30)
        }

        Flow {
            id: flow
            width: parent.width
            spacing: 12
            readonly property real cell: Math.min(140, (width - spacing * 2) / Math.max(1, Math.min(3, root.rewards.length)))
            leftPadding: Math.max(0, (width - Math.min(3, root.rewards.length) * (cell + spacing) + spacing) / 2)

            Repeater {
                model: root.rewards

                RewardItemView {
                    id: item
                    required property var modelData
                    required property int index
                    width: flow.cell
                    height: flow.cell * 1.25
                    reward: modelData
                    opacity: 0
                    scale: 0.6
                    // The short reveal, one item after the other.
                    SequentialAnimation {
                        running: true
                        PauseAnimation { duration: 120 + item.index * 180 }
                        ParallelAnimation {
                            NumberAnimation { target: item; property: "opacity"; to: 1; duration: 260 }
                            NumberAnimation { target: item; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutBack }
                        }
                    }
                }
            }
        }

        Text {
            width: parent.width
            visible: root.bottomKey.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.bottomKey.length > 0 ? L10n.text(root.bottomKey) : ""
            color: "white"
            font: Fonts.dinRegular(18)
        }

        StdButtonStyle {
            objectName: "rewardScreenOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            text: L10n.text("ok").toUpperCase()
            onClicked: {
                root.closeRequested()
                root.backRequested()
            }
        }
    }
}
