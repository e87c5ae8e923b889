import QtQuick
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Minigames

// The duel board: four cards in two rows and the question under them. A wrong answer or a
// time-out makes the right card pulse a second later.
Item {
    id: root

    required property DuelGameObservableObject game
    property bool showOld: false
    readonly property real cardRatio: 57 / 70
    readonly property var board: showOld ? game.old : game.current
    readonly property var ids: board.cardIds || []
    readonly property int answerIndex: board.answerIndex === undefined ? -1 : board.answerIndex
    readonly property bool open: showOld ? false : game.hidden
    property var pulses: [0, 0, 0, 0]
    readonly property var pulseKeys: [1, 1.2, 1, 1.2, 1, 1.2, 1]
    readonly property real pulsePeak: Math.max(...pulseKeys)

    function answerCard(i) {
        const r = root.game.answer(i)
        // A QVariantMap's keys are unknown to Qt 6.4's qmllint.
        const k = root.game.current.answerIndex // qmllint disable type
        if (r === false && k >= 0 && k <= 3) {
            pulseAnimation.target = cardRepeater.itemAt(k)
            pulseAnimation.to = Math.floor(pulseAnimation.target.pulse) + 1
            pulseAnimation.restart()
        }
        return r
    }

    SequentialAnimation {
        id: pulseAnimation
        property var target: null
        property real to: 1
        PauseAnimation { duration: 1000 }
        NumberAnimation { target: pulseAnimation.target; property: "pulse"; to: pulseAnimation.to; duration: 1500 }
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 5
        spacing: 5
        // A pulse grows a card about its centre to its largest keyframe: the outer cards are
        // narrow enough that even then they stay a little inside the board's width.
        readonly property real cardHeight: Math.min((height - 5 * 2) * 0.42, (width - 5) / 2 / root.cardRatio,
                                                    (root.width - 5 - 4) / (1 + root.pulsePeak) / root.cardRatio)

        Grid {
            id: grid
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            spacing: 5

            Repeater {
                id: cardRepeater
                model: 4

                PulseModifier {
                    id: cell
                    required property int index
                    property real pulse: 0
                    objectName: "duelCard_" + index
                    // The pulsing card swells over its neighbours, not under them.
                    z: pulse > Math.floor(pulse) ? 1 : 0
                    height: grid.parent.cardHeight
                    width: height * root.cardRatio
                    t: pulse
                    scaleArr: root.pulseKeys

                    DuelCardView {
                        width: cell.width
                        height: cell.height
                        face: root.ids.length > cell.index ? CardFaces.card(root.ids[cell.index]) : ({})
                        questionType: root.board.questionType || ""
                        correctAnswer: root.answerIndex === cell.index
                        hidden: root.open
                        answerAction: () => root.showOld ? null : root.answerCard(cell.index)
                    }
                }
            }
        }
        ShadowText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.board.question || ""
            font: Fonts.dinRegular(Math.max(1, root.height / 20))
            fontSizeMode: Text.Fit
            minimumPixelSize: 1
            height: root.height / 8
        }
    }

    Timer {
        interval: 100
        repeat: true
        running: !root.showOld && root.game.running
        onTriggered: if (root.game.tick()) root.answerCard(-1)
    }
}
