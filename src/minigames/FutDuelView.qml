import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Menus
import Zorv.Audio
import Zorv.Minigames

// The duel quiz: lives, score and best score, the board of four cards with its question, and the
// answer-time bar; the reward dialog rises when the third life is lost.
Item {
    id: root

    property DuelGameObservableObject duelGameObservableObject: DuelGameObservableObject {}
    readonly property DuelGameObservableObject game: duelGameObservableObject
    // The slide phase: the previous board leaves to the left before 0.5, the new one arrives from
    // the right after it.
    property real t: 1

    objectName: "futDuel"

    SoundEffectPlayer {
        id: audioPlayer
    }
    NumberAnimation {
        id: slide
        target: root
        property: "t"
        easing.type: Easing.InOutQuad
    }
    Connections {
        target: root.game
        function onSlide(from, to, durationMs) {
            slide.stop()
            root.t = from
            if (durationMs <= 0) {
                root.t = to
                return
            }
            slide.from = from
            slide.to = to
            slide.duration = durationMs
            slide.start()
        }
        function onApplause() { audioPlayer.play("applause_small") }
    }

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("Quiz").toUpperCase()
        backgroundImage: "image://art/tlotest"
        onBackRequested: if (root.StackView.view) root.StackView.view.pop()

        Item {
            id: area
            anchors.fill: parent

            Column {
                anchors.fill: parent

                Item {
                    width: area.width
                    height: area.height / 15
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 5
                        Repeater {
                            model: 3
                            MenuPicture {
                                required property int index
                                objectName: "life_" + index
                                width: area.height / 20
                                height: width
                                name: "ball_scored"
                                opacity: root.game.lives >= 3 - index ? 1 : 0
                            }
                        }
                    }
                }
                Row {
                    width: area.width
                    topPadding: 10
                    Repeater {
                        model: [
                            { key: "duel_score", value: root.game.score },
                            { key: "duel_high_score", value: root.game.highScore }
                        ]
                        Column {
                            required property var modelData
                            width: area.width / 2
                            spacing: 5
                            ShadowText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: L10n.text(parent.modelData.key).toUpperCase()
                                font: Fonts.dinRegular(Math.max(1, area.height * 0.025))
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 1
                            }
                            ShadowText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: String(parent.modelData.value)
                                font: Fonts.dinRegular(Math.max(1, area.height * 0.035))
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 1
                            }
                        }
                    }
                }
                Item {
                    id: boardArea
                    width: area.width
                    height: area.height - area.height / 15 - area.height * 0.1 - 12 - 10
                    // Not clipped: a pulsing card swells past the board's top and bottom for a
                    // moment, and the sliding boards leave and enter past the window's own edges.

                    FutDuelCardsView {
                        width: boardArea.width
                        height: boardArea.height
                        game: root.game
                        showOld: true
                        visible: root.t < 0.5
                        x: -2 * boardArea.width * root.t
                    }
                    FutDuelCardsView {
                        objectName: "duelBoard"
                        width: boardArea.width
                        height: boardArea.height
                        game: root.game
                        visible: root.t >= 0.5
                        x: boardArea.width * (2 - 2 * root.t)
                    }
                    ShadowText {
                        anchors.centerIn: parent
                        width: parent.width * 0.8
                        visible: root.game.errorText.length > 0
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: root.game.errorText
                        font: Fonts.dinRegular(20)
                    }
                }
                ProgressBar {
                    objectName: "duelTimeBar"
                    width: area.width
                    height: 12
                    value: Math.max(0, root.game.timeOut)
                    maxValue: 1000
                    backgroundColor: Colors.fromHex("#878f9b")
                    foregroundColor: Colors.fromHex("#08f35c")
                    durationAnim: 0.1
                }
            }
        }
    }

    ModalBottomView {
        isPresented: root.game.rewardDisplayed
        cancellable: true
        onDismissRequested: root.game.rewardDisplayed = false

        DuelRewardDialog {
            width: root.width
            isDisplayed: root.game.rewardDisplayed
            rewardItem: root.game.reward
            title: L10n.text("your_reward")
            playAgainFun: () => root.game.restart()
            showLeaderboard: () => root.game.showLeaderboard()
            onDismissRequested: root.game.rewardDisplayed = false
        }
    }
}
