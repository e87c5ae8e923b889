import QtQuick
import Zorv.Base
import Zorv.Draft

// The prize ladder: five balls growing with the wins, the progress dots and the results.
Item {
    id: root

    property int matchesPlayed: 0
    property int wins: 0
    property var scoreSlots: [null, null, null, null, null]
    readonly property var ballSizes: [0.42, 0.56, 0.70, 0.84, 0.98]
    readonly property var positions: [0.2, 0.2, 0.2, 0.2, 0.2]
    readonly property var winKeys: ["_0_wins", "_1_wins", "_2_wins", "_3_wins", "_4_wins"]
    readonly property real starWidth: 0.05 * width

    function slot(i) { return root.scoreSlots && root.scoreSlots[i] !== undefined ? root.scoreSlots[i] : null }

    Column {
        width: root.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0.01 * root.width

        Row {
            Repeater {
                model: 5
                DraftPrizeBallView {
                    required property int index
                    objectName: "ball" + index
                    width: root.positions[index] * root.width
                    img: "win" + index
                    starWidth: root.starWidth
                    ballSize: root.ballSizes[index]
                    // The ball of the next match: after a lost one, the place the run ended on.
                    showLight: index === root.matchesPlayed
                }
            }
        }
        Item {
            width: root.width
            height: 0.06 * root.width
            Image {
                anchors.fill: parent
                anchors.leftMargin: root.width * 0.1
                anchors.rightMargin: root.width * 0.1
                source: "image://art/line"
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
            }
            Row {
                Repeater {
                    model: 5
                    Item {
                        required property int index
                        width: root.positions[index] * root.width
                        height: 0.06 * root.width
                        Image {
                            objectName: "dot" + parent.index
                            anchors.centerIn: parent
                            width: 0.06 * root.width
                            height: 0.06 * root.width
                            source: "image://art/" + (parent.index < root.wins ? "draft_circle_on" : "draft_circle_off")
                            sourceSize.width: Math.round(width)
                            sourceSize.height: Math.round(height)
                        }
                    }
                }
            }
        }
        Row {
            Repeater {
                model: 5
                DraftScoreLabelView {
                    required property int index
                    objectName: "label" + index
                    width: root.positions[index] * root.width
                    text: L10n.text(root.winKeys[index])
                    starWidth: root.starWidth
                    score: root.slot(index)
                }
            }
        }
    }
}
