import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Packs
import Zorv.Club
import Zorv.Evolutions

// One evolution: the card working on it (or the place holder that opens My Cards to choose one)
// beside its state (the requirements, the tasks of the current level, the claim of a finished
// level, or "completed"), and every level with its bonuses and the card it leads to. A claim shows
// the evolved card's walkout.
StdNavigationBar {
    id: root

    property var navigation: null
    property alias groupId: levels.groupId
    property bool upgradeTapped: false
    property bool showSelector: false
    property bool showDialog: false
    property int chosenTaskNum: 0
    property bool showCard: false
    // The evolved card as the walkout shows it (its banners and its big card).
    property var walkoutCard: ({})
    signal closed

    readonly property real w: width
    readonly property real h: height
    readonly property var chosenObjective: root.chosenTaskNum < levels.currentObjectives.length
                                           ? levels.currentObjectives[root.chosenTaskNum] : null

    // The bar stays without a title: the evolution's name heads the content.
    title: ""
    backgroundImage: "image://art/background_evo1"
    onBackRequested: root.closed()

    function claim() {
        if (root.upgradeTapped) return;
        root.upgradeTapped = true;
        if (!levels.claim()) root.upgradeTapped = false;
    }

    function openObjective(index) {
        root.chosenTaskNum = index;
        root.showDialog = true;
    }

    // The chooser hands back the tapped copy; it is closed before the group starts on it.
    function startWith(face) {
        root.showSelector = false;
        if (face && face.inventoryId !== undefined) levels.start(face.inventoryId);
    }

    EvolutionLevelsModel {
        id: levels
        onLevelClaimed: (inventoryId, overall, card) => {
            // The claim button stays disabled for the life of this screen: the groups screen
            // builds a new one for the next level.
            root.walkoutCard = card;
            root.showCard = true;
        }
    }

    // The chooser's filters last as long as this screen.
    CardFiltersInfo {
        id: chooserFilters
    }

    ShadowText {
        id: heading

        objectName: "evoTitle"
        width: root.w
        horizontalAlignment: Text.AlignHCenter
        text: levels.title
        font.family: Fonts.family; font.bold: true
        font.pixelSize: 20
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        maximumLineCount: 1
    }

    Item {
        id: topRow

        objectName: "evoTopRow"
        anchors.top: heading.bottom
        width: root.w
        height: root.h * 0.3

        Item {
            id: cardArea

            // The card's height, kept inside the area's width at the card's 100 : 109.
            readonly property real cardHeight: Math.min(height * 0.85, width * 0.85 * 109 / 100)

            width: root.w * 0.5
            height: parent.height

            CardSBView {
                objectName: "evoCard"
                anchors.centerIn: parent
                visible: levels.hasCard
                height: cardArea.cardHeight
                width: height * 100 / 109
                face: levels.hasCard ? levels.cardFace : ({})
            }

            // No card yet: the place holder that opens the chooser.
            TileButton {
                objectName: "evoChooseCard"
                anchors.centerIn: parent
                visible: !levels.hasCard && levels.state === 0
                height: cardArea.cardHeight
                width: height * 100 / 109
                onClicked: root.showSelector = true

                Image {
                    objectName: "evoChooseCardPicture"
                    anchors.fill: parent
                    fillMode: Image.Stretch
                    source: "image://art/card_outline_plus"
                }
            }
        }

        Item {
            id: stateColumn

            x: cardArea.width
            width: root.w * 0.5 - 8
            height: parent.height

            // Not started: what a card needs.
            Column {
                objectName: "evoRequirements"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 10
                visible: levels.state === 0
                spacing: 5

                ShadowText {
                    width: parent.width
                    text: L10n.text("requirements")
                    font.family: Fonts.family; font.bold: true
                    font.pixelSize: Math.max(1, root.h * 0.035)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, root.h * 0.0175)
                }
                Repeater {
                    model: levels.requirements
                    ShadowText {
                        required property string modelData
                        width: stateColumn.width - 10
                        text: modelData
                        font.family: Fonts.family; font.bold: true
                        font.pixelSize: Math.max(1, root.h * 0.03)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.max(1, root.h * 0.03 * 0.3)
                    }
                }
            }

            ShadowText {
                objectName: "evoCompleted"
                anchors.centerIn: parent
                visible: levels.state === 3
                text: L10n.text("reward_completed").toUpperCase()
                color: "#ffffff"
                font.family: Fonts.family; font.bold: true
                font.pixelSize: Math.max(1, root.h * 0.05)
                width: parent.width - 10
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, root.h * 0.025)
            }

            StdButtonStyle {
                objectName: "evoClaim"
                anchors.centerIn: parent
                visible: levels.state === 2
                enabled: !root.upgradeTapped
                width: 100
                text: L10n.text("upgrade").toUpperCase()
                onClicked: root.claim()
            }

            // Under way: the tasks of the current level, each opening its dialog.
            Column {
                objectName: "evoTasks"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 10
                visible: levels.state === 1
                spacing: 4

                ShadowText {
                    width: parent.width
                    text: L10n.text("evo_tasks")
                    color: "#ffffff"
                    font.family: Fonts.family; font.bold: true
                    font.pixelSize: Math.max(1, root.h * 0.05)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, root.h * 0.025)
                }
                Repeater {
                    model: levels.state === 1 ? levels.currentObjectives : []

                    MenuButtonListItemFlexStyle {
                        id: task

                        required property var modelData
                        required property int index
                        objectName: "evoTask" + index
                        width: stateColumn.width - 10
                        height: root.h * 0.05
                        onClicked: root.openObjective(task.index)

                        EvolutionObjectiveCellView {
                            anchors.fill: parent
                            evolutionObjectiveProgress: ({count: task.modelData.count, evolutionObjective: task.modelData})
                            modalDisplayed: false
                        }
                    }
                }
            }
        }
    }

    Flickable {
        anchors.top: topRow.bottom
        anchors.bottom: parent.bottom
        width: root.w
        clip: true
        contentHeight: levelColumn.height + 10
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: levelColumn

            x: root.w * 0.05
            spacing: 8

            Repeater {
                model: levels.levels

                MenuButtonListItemFlexStyle {
                    id: levelButton

                    required property var modelData
                    objectName: "evoLevel" + modelData.number
                    width: root.w * 0.9
                    height: root.h * 0.15
                    selected: levelButton.modelData.lastFinished === true

                    EvolutionLevelCellView {
                        anchors.fill: parent
                        level: levelButton.modelData
                    }
                }
            }
        }
    }

    // The chooser: My Cards, offering only the copies that may start this evolution. It covers
    // the whole screen, this screen's bar too: My Cards brings its own bar, and two stacked bars
    // read as two screens, the upper back arrow leaving the evolution instead of the chooser.
    Loader {
        parent: root
        anchors.fill: parent
        z: 200
        active: root.showSelector
        sourceComponent: MyCardsView {
            objectName: "evoChooser"
            filters: chooserFilters
            pickMode: true
            multiSellModeEnabled: false
            onlyInventoryIds: levels.candidateIds
            onCardClicked: face => root.startWith(face)
            onCloseRequested: root.showSelector = false
        }
    }

    ModalBottomView {
        isPresented: root.showDialog
        cancellable: true
        onDismissRequested: root.showDialog = false

        EvolutionsObjectiveDialog {
            objectName: "evoObjectiveDialog"
            width: root.w
            isDisplayed: root.showDialog
            title: root.chosenObjective ? root.chosenObjective.name : ""
            description: root.chosenObjective ? root.chosenObjective.description : ""
            completed: root.chosenObjective ? root.chosenObjective.count : 0
            total: root.chosenObjective ? root.chosenObjective.total : 0
            onDismissRequested: root.showDialog = false
        }
    }

    // The evolved card's walkout, pushed as a screen of its own: its back arrow leads back here.
    EvolvedCardWalkout {
        navigation: root.navigation
        card: root.walkoutCard
        shown: root.showCard
        onClosed: root.showCard = false
    }
}
