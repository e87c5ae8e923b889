import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Menus
import Zorv.Audio
import Zorv.Cardviews
import Zorv.Minigames

// The memory game: tries and best score, the 4 x 4 board of turning tiles, the leaderboard and help
// buttons, and the result dialog once every pair is found.
Item {
    id: root

    property MemoryObservableObject memoryObservableObject: MemoryObservableObject {}
    property bool showHelp: false
    readonly property MemoryObservableObject game: memoryObservableObject

    objectName: "greenMemory"

    // Keeps the last card-turn sound playing to its end.
    SoundEffectPlayer {
        id: audioPlayer
    }

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("memory_game").toUpperCase()
        onBackRequested: if (root.StackView.view) root.StackView.view.pop()

        Item {
            id: area
            anchors.fill: parent

            MenuPicture {
                anchors.fill: parent
                name: "background_seasons"
                stretch: true
            }
            // The board lies on a dark panel of its own: the stadium's floodlights would otherwise
            // shine through the see-through backs of the top corner tiles.
            Rectangle {
                objectName: "memoryBoardPanel"
                visible: board.visible
                x: boardColumn.x + board.x - 6
                y: boardColumn.y + board.y - 6
                width: board.width + 12
                height: board.height + 12
                radius: 10
                color: "#0d1a24"
            }
            Column {
                id: boardColumn
                anchors.centerIn: parent
                width: area.width
                spacing: area.height * 0.03

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: area.width * 0.15

                    Repeater {
                        model: [
                            { label: L10n.text("memory_how_many_tries"), value: String(root.game.score) },
                            { label: L10n.text("memory_your_best_score"),
                              value: root.game.highScore >= 1 ? String(root.game.highScore) : "-" }
                        ]
                        Column {
                            required property var modelData
                            spacing: 5
                            ShadowText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: parent.modelData.label.toUpperCase()
                                font: Fonts.dinRegular(Math.max(1, area.height * 0.025))
                            }
                            ShadowText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: parent.modelData.value
                                font: Fonts.dinRegular(Math.max(1, area.height * 0.035))
                            }
                        }
                    }
                }

                Grid {
                    id: board
                    objectName: "memoryBoard"
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 4
                    readonly property real tileWidth: Math.min(area.width * 0.92 / 4, area.height * 0.6 / 4 * 100 / 109)
                    visible: root.game.dealError.length === 0

                    Repeater {
                        model: root.game.cardIds.length
                        FlipView {
                            id: tile
                            required property int index
                            objectName: "memoryTile_" + index
                            width: board.tileWidth
                            height: width * 109 / 100
                            showBack: root.game.shownTiles[index] === true
                            tapAction: () => {
                                if (root.game.tapTile(tile.index)) audioPlayer.play("card_turn")
                            }
                            front: Component {
                                Image {
                                    source: "image://art/empty_card"
                                    fillMode: Image.Stretch
                                }
                            }
                            back: Component {
                                CardSBView {
                                    face: CardFaces.card(root.game.cardIds[tile.index])
                                }
                            }
                        }
                    }
                }
                ShadowText {
                    visible: root.game.dealError.length > 0
                    width: area.width * 0.8
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.game.dealError
                    font: Fonts.dinRegular(20)
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: area.width * 0.25
                    MiniGameButton {
                        img: "icon_crown"
                        onClicked: root.game.showLeaderboard()
                    }
                    MiniGameButton {
                        objectName: "memoryHelpButton"
                        img: "help_icon"
                        onClicked: root.showHelp = true
                    }
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.showHelp
        z: 2
        sourceComponent: GreenMemoryHelpView {
            onBackRequested: root.showHelp = false
        }
    }

    ModalBottomView {
        isPresented: root.game.rewardDisplayed
        cancellable: true
        onDismissRequested: root.game.rewardDisplayed = false

        MemoryRewardDialog {
            width: root.width
            isDisplayed: root.game.rewardDisplayed
            rewardItem: root.game.reward
            title: root.game.rewardText
            description: L10n.text("your_reward")
            playAgainFun: () => root.game.newGame()
            onDismissRequested: root.game.rewardDisplayed = false
        }
    }
}
