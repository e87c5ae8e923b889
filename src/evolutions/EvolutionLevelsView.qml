import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Evolutions

// One evolution: its requirements, each level with bonuses and objective progress, and the action
// of the moment: choose a card to start, or claim a finished level (then the evolved card's walkout).
StdNavigationBar {
    id: root

    property var navigation: null
    property alias groupId: levels.groupId
    property bool walkoutVisible: false
    property int walkoutOverall: 0
    signal closed

    title: levels.title
    onBackRequested: root.closed()

    EvolutionLevelsModel {
        id: levels
        onLevelClaimed: (inventoryId, overall) => {
            root.walkoutOverall = overall;
            root.walkoutVisible = true;
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: action.height + 20
        contentHeight: body.height
        clip: true

        Column {
            id: body

            width: parent.width
            spacing: 8
            padding: 12

            Repeater {
                model: levels.requirements
                Text {
                    required property string modelData
                    text: "• " + modelData
                    color: "#ffffff"
                    font.family: Fonts.family; font.weight: Font.Medium
                    font.pixelSize: 14
                }
            }

            Text {
                visible: levels.cardName.length > 0
                text: levels.cardName
                color: "#108ffa"
                font.family: Fonts.family; font.bold: true
                font.pixelSize: 16
            }

            Repeater {
                model: levels.levels

                Rectangle {
                    id: cell

                    required property var modelData
                    objectName: "evoLevel" + modelData.number
                    width: body.width - 24
                    height: cellColumn.height + 16
                    radius: 10
                    color: modelData.current ? "#22364a" : "#1c2733"
                    border.color: modelData.done ? "#24aa23" : "#878f9b"

                    Column {
                        id: cellColumn
                        x: 10
                        y: 8
                        width: parent.width - 20
                        spacing: 4

                        Text {
                            text: L10n.format("evo_level_n", [cell.modelData.number]) + "   " + cell.modelData.bonuses
                            width: parent.width
                            wrapMode: Text.WordWrap
                            color: "#ffffff"
                            font.family: Fonts.family; font.bold: true
                            font.pixelSize: 15
                        }
                        Repeater {
                            model: cell.modelData.objectives
                            Row {
                                required property var modelData
                                spacing: 8
                                Text {
                                    width: cellColumn.width - 60
                                    text: parent.modelData.name
                                    color: "#b8c0cc"
                                    elide: Text.ElideRight
                                    font.pixelSize: 13
                                }
                                Text {
                                    text: parent.modelData.progress
                                    color: parent.modelData.done ? "#24aa23" : "#108ffa"
                                    font.pixelSize: 13
                                }
                            }
                        }
                    }
                }
            }

            Text {
                visible: levels.state === 0 && levels.candidates.length === 0
                text: L10n.text("evo_no_cards")
                color: "#878f9b"
                font.pixelSize: 14
            }

            Repeater {
                model: levels.state === 0 ? levels.candidates : []
                PillButton {
                    required property var modelData
                    text: modelData.name + " " + modelData.overall
                    onClicked: levels.start(modelData.inventoryId)
                }
            }
        }
    }

    StdButtonStyle {
        id: action

        objectName: "evoClaim"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: 220
        visible: levels.state === 2
        text: L10n.text("evo_claim")
        onClicked: levels.claim()
    }

    // The walkout of the evolved card: its new rating, until tapped.
    Rectangle {
        objectName: "evoWalkout"
        anchors.fill: parent
        visible: root.walkoutVisible
        color: "#e6000000"

        Column {
            anchors.centerIn: parent
            spacing: 10
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: levels.cardName
                color: "#ffffff"
                font.family: Fonts.family; font.bold: true
                font.pixelSize: 26
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.walkoutOverall
                color: "#24aa23"
                font.family: Fonts.family; font.bold: true
                font.pixelSize: 72
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.walkoutVisible = false
        }
    }
}
