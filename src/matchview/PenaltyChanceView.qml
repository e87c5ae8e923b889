import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Matchview
import Zorv.Cardviews

// The penalty duel over the match: the compared attribute (not for a penalty), the goal, the
// SHOOT or SAVE title and the two players' cards.
Rectangle {
    id: root

    required property PenaltyObservableObject model
    property bool showInfo: false

    objectName: "penaltyChance"
    color: Colors.fromHex("#7f000000")

    function valueColor(mine, theirs) {
        return mine > theirs ? Colors.fromHex("#24aa23") : mine < theirs ? "red" : "white"
    }

    // Set once the title has flashed: from then on the prompt stands while the duel waits.
    property bool promptShown: false

    Timer { interval: 1000; running: true; onTriggered: root.showInfo = true }
    Timer { interval: 2500; running: true; onTriggered: { root.showInfo = false; root.promptShown = true } }

    Column {
        anchors.fill: parent

        Item {
            width: root.width
            height: root.height * 0.5

            Column {
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: 8

                Rectangle {
                    objectName: "attributePanel"
                    visible: !root.model.penalty
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: root.width * 0.9
                    height: root.height / 15 * 1.4
                    radius: 10
                    color: Colors.fromHex("#7ea4a4a4")
                    border.color: "#000000"
                    Row {
                        anchors.fill: parent
                        Repeater {
                            model: [
                                { text: root.model.team1Attribute.toFixed(1),
                                  color: root.valueColor(root.model.team1Attribute, root.model.team2Attribute) },
                                { text: root.model.chanceText.toUpperCase(), color: "white" },
                                { text: root.model.team2Attribute.toFixed(1),
                                  color: root.valueColor(root.model.team2Attribute, root.model.team1Attribute) }
                            ]
                            ShadowText {
                                required property var modelData
                                required property int index
                                // The attribute's name takes the wider middle, and shrinks as far
                                // as a long one ("RATING + CHEM") needs to show whole.
                                width: parent.width * (index === 1 ? 0.4 : 0.3)
                                height: parent.height
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: modelData.text
                                color: modelData.color
                                font: Fonts.dinRegular(Math.max(1, root.height / 15))
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Math.max(1, root.height / 60)
                            }
                        }
                    }
                }
                PenaltyMatchView {
                    objectName: "penaltyGoal"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(root.width * 0.9, (root.height * 0.5 - 80) * 98 / 39)
                    height: width * 39 / 98
                    model: root.model
                }
            }
        }
        Item {
            width: root.width
            height: root.height * 0.25 - 10
            // The match waits for the player's corner: once SHOOT or SAVE has flashed, a line
            // says what to do until he taps.
            // Under the goal, clear of the title's place below and of the substitutions button at
            // the right edge; a long line breaks in two.
            Rectangle {
                objectName: "penaltyPrompt"
                anchors.top: parent.top
                anchors.topMargin: 6
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.model.active && !root.showInfo && root.promptShown
                readonly property real room: Math.max(120, root.width - 160)
                width: Math.min(room, prompt.implicitWidth + 28)
                height: prompt.height + 12
                radius: 14
                color: Colors.fromHex("#d91d2336")
                border.color: Colors.fromHex("#f2b824")
                ShadowText {
                    id: prompt
                    objectName: "penaltyPromptText"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.room - 28)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    text: L10n.text(root.model.myShot ? "penalty_tap_to_shoot" : "penalty_tap_to_save")
                    font: Fonts.dinBold(17)
                }
            }
            // Once the ball has flown, the kick's outcome stands where the prompt stood until the
            // duel closes: in this duel a kick is either in the net or in the keeper's gloves.
            ShadowText {
                objectName: "penaltyOutcome"
                anchors.top: parent.top
                anchors.topMargin: 6
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.model.ballKicked
                text: L10n.text(root.model.goal ? "goal_banner" : "penalty_saved").toUpperCase()
                color: root.model.goal ? Colors.fromHex("#56d04b") : Colors.fromHex("#f6100e")
                font: Fonts.dinBold(Math.max(1, root.height / 14))
            }
            ShadowText {
                objectName: "penaltyTitle"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                // A title, upper-cased as every title of the small games.
                text: L10n.text(root.model.myShot ? "SHOOT" : "SAVE").toUpperCase()
                font: Fonts.dinRegular(Math.max(1, root.height / 10))
                opacity: root.showInfo ? 1 : 0
                scale: root.showInfo ? 1 : 0.5
                Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
                Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            Repeater {
                model: [root.model.card1, root.model.card2]
                CardSBView {
                    required property var modelData
                    required property int index
                    objectName: "duelCard" + (index + 1)
                    height: root.height * 0.25
                    width: height * 100 / 109
                    face: modelData > 0 ? CardFaces.card(modelData) : null
                }
            }
        }
    }
}
