import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Club
import Zorv.Evolutions

// One camp group: the card in training (or the button that chooses one), the state of the level
// being trained with its countdown, the speed-up by rewarded video, the claim of a finished level
// and then the evolved card's walkout, and the grid of the group's levels.
Item {
    id: root

    required property EvolutionCampModel modelServer
    property var groupId: 0
    property var navigation: null
    // True from the tap on the claim button until a claim succeeds: one claim per tap sequence.
    property bool upgradeTapped: false
    property bool showSelector: false
    property bool showCard: false
    // The evolved card as the walkout shows it (its banners and its big card).
    property var walkoutCard: ({})
    signal backRequested
    signal closeRequested

    readonly property var entry: root.modelServer.entry(root.groupId, root.modelServer.revision)
    readonly property var detail: root.modelServer.detail(root.groupId, root.modelServer.version)
    readonly property bool hasCard: !!root.detail.hasCard
    readonly property bool completed: root.hasCard && !!root.detail.completed
    readonly property bool busy: root.modelServer.inProgress
    readonly property bool failed: root.modelServer.error.length > 0
    readonly property int total: root.entry.levelSeconds || 0
    readonly property int elapsed: root.entry.elapsed || 0

    function claim() {
        if (root.upgradeTapped) return;
        root.upgradeTapped = true;
        root.modelServer.claim(root.groupId);
    }

    function choose(inventoryId) {
        root.showSelector = false;
        root.modelServer.start(root.groupId, inventoryId);
    }

    function speedUp() {
        root.modelServer.watchAdToSpeedUp(root.groupId);
    }

    // Without a loaded advert a failed load is retried once the speed-up control can show.
    onHasCardChanged: if (root.hasCard && !root.completed) root.modelServer.prepareSpeedUp()
    Component.onCompleted: if (root.hasCard && !root.completed) root.modelServer.prepareSpeedUp()

    Connections {
        target: root.modelServer
        function onLevelClaimed(claimedId) {
            if (claimedId !== root.groupId) return;
            // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
            root.walkoutCard = root.modelServer.detail(root.groupId).walkoutCard || ({}); // qmllint disable type
            root.showCard = true;
            root.upgradeTapped = false;
        }
    }

    EvoBackground {
        anchors.fill: parent
        name: "background_camp"
    }

    MyCustomNavigationBar {
        id: bar

        z: 10
        width: root.width
        title: (root.entry.title || "").toUpperCase()
        showCoins: false
        onBackRequested: root.backRequested()
    }

    Item {
        id: cardArea

        anchors.top: bar.bottom
        anchors.topMargin: 10
        width: root.width
        height: root.height * 0.2

        ZorvActivityIndicatorView {
            anchors.centerIn: parent
            visible: root.busy
        }

        InfoText {
            objectName: "campLevelsError"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width - 40
            visible: !root.busy && root.failed
            text: root.modelServer.error
            size: root.height * 0.02
        }

        CardSBView {
            objectName: "campFinishedCard"
            anchors.centerIn: parent
            visible: !root.busy && !root.failed && root.completed
            height: parent.height
            width: height * 100 / 109
            face: root.completed ? root.detail.completedFace : ({})
        }

        Row {
            anchors.centerIn: parent
            visible: !root.busy && !root.failed && root.hasCard && !root.completed
            spacing: 10

            CardSBView {
                objectName: "campTrainingCard"
                height: cardArea.height
                width: height * 100 / 109
                face: root.hasCard ? root.detail.cardFace : ({})
            }

            // Only while the level still has time to run: once it is up, Upgrade stands alone.
            Item {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.elapsed < root.total
                width: visible ? Math.max(spedUp.implicitWidth, speedUpButton.width) : 0
                height: 44

                ShadowText {
                    id: spedUp

                    objectName: "campAlreadySpedUp"
                    anchors.centerIn: parent
                    visible: !!root.entry.speedUp
                    padding: 5
                    text: L10n.text("Already sped up").toUpperCase()
                    font.family: Fonts.family; font.bold: true
                    font.pixelSize: 15
                }

                StdButtonTightStyle {
                    id: speedUpButton

                    objectName: "campSpeedUp"
                    anchors.centerIn: parent
                    visible: !root.entry.speedUp && root.modelServer.adReady
                    width: speedUpLabel.implicitWidth + 24
                    height: 44
                    onClicked: root.speedUp()

                    Row {
                        id: speedUpLabel

                        anchors.centerIn: parent
                        spacing: 6
                        padding: 5

                        // The rewarded video's mark.
                        Image {
                            objectName: "campSpeedUpMark"
                            anchors.verticalCenter: parent.verticalCenter
                            height: 30
                            width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : height
                            sourceSize.height: 60
                            fillMode: Image.PreserveAspectFit
                            source: "image://art/ad_small"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: L10n.text("Speed up x2").toUpperCase()
                            color: "#ffffff"
                            font.family: Fonts.family; font.bold: true
                            font.pixelSize: 15
                        }
                    }
                }
            }
        }

        // No card in training: choose one.
        TileButton {
            objectName: "campChooseCard"
            anchors.centerIn: parent
            visible: !root.busy && !root.failed && !root.hasCard
            width: cardArea.height * 100 / 109
            height: cardArea.height
            onClicked: root.showSelector = true

            Image {
                objectName: "campChooseCardPicture"
                anchors.fill: parent
                fillMode: Image.Stretch
                source: "image://art/card_outline_plus"
            }
        }
    }

    Item {
        id: stateArea

        anchors.top: cardArea.bottom
        anchors.topMargin: 8
        width: root.width
        height: root.height * 0.2

        // Not started: what a card needs.
        Column {
            anchors.fill: parent
            anchors.leftMargin: 5
            anchors.rightMargin: 5
            visible: !root.hasCard
            spacing: 5

            ShadowText {
                objectName: "campRequirementsHeading"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.text("requirements")
                font.family: Fonts.family; font.bold: true
                font.pixelSize: stateArea.height * 0.13
            }
            Grid {
                width: parent.width
                columns: 2
                rowSpacing: 5
                Repeater {
                    model: root.detail.requirements || []
                    ShadowText {
                        required property string modelData
                        width: parent.width / 2
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.toUpperCase()
                        font.family: Fonts.family; font.bold: true
                        font.pixelSize: stateArea.height * 0.1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: stateArea.height * 0.03
                    }
                }
            }
        }

        ShadowText {
            objectName: "campCompleted"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.hasCard && !root.busy && !root.failed && root.completed
            text: L10n.text("reward_completed")
            font.family: Fonts.family; font.bold: true
            font.pixelSize: stateArea.height * 0.15
        }

        // In training: the level being trained, its time bar and the next level.
        Row {
            objectName: "campCountdown"
            anchors.horizontalCenter: parent.horizontalCenter
            y: stateArea.height * 0.05
            visible: root.hasCard && !root.busy && !root.failed && !root.completed && root.elapsed < root.total
            spacing: 5

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: root.width * 0.1
                ShadowText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: L10n.text("LVL")
                    font.family: Fonts.family; font.weight: Font.Medium
                    font.pixelSize: stateArea.height * 0.12
                }
                ShadowText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.entry.lvl || 0
                    font.family: Fonts.family; font.weight: Font.Medium
                    font.pixelSize: stateArea.height * 0.15
                }
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: root.width * 0.7
                height: stateArea.height * 0.15
                radius: height / 2
                clip: true
                color: "#878f9b"

                Rectangle {
                    height: parent.height
                    radius: parent.radius
                    width: root.total > 0 ? parent.width * Math.min(1, root.elapsed / root.total) : 0
                    color: "#108ffa"
                }
                Text {
                    objectName: "campRemaining"
                    anchors.centerIn: parent
                    text: L10n.remainingTimeText(Math.max(0, root.total - root.elapsed))
                    color: "#ffffff"
                    font.family: Fonts.family; font.bold: true
                    font.pixelSize: stateArea.height * 0.1
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: root.width * 0.1
                ShadowText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: L10n.text("LVL")
                    font.family: Fonts.family; font.weight: Font.Medium
                    font.pixelSize: stateArea.height * 0.12
                }
                ShadowText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: (root.entry.lvl || 0) + 1
                    font.family: Fonts.family; font.weight: Font.Medium
                    font.pixelSize: stateArea.height * 0.15
                }
            }
        }

        StdButtonStyle {
            objectName: "campUpgrade"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.hasCard && !root.busy && !root.failed && !root.completed && root.total > 0
                     && root.elapsed >= root.total
            enabled: !root.upgradeTapped
            width: 140
            text: L10n.text("upgrade")
            onClicked: root.claim()
        }
    }

    Flickable {
        anchors.top: stateArea.bottom
        anchors.bottom: parent.bottom
        width: root.width
        clip: true
        contentHeight: levelGrid.height + 10
        ScrollBar.vertical: ScrollBar {}

        Grid {
            id: levelGrid

            x: root.width * 0.035
            columns: 2
            columnSpacing: root.width * 0.03
            rowSpacing: root.width * 0.03

            Repeater {
                model: root.detail.levels || []

                MenuButtonListItemFlexStyle {
                    id: levelButton

                    required property var modelData
                    objectName: "campLevel" + modelData.number
                    width: root.width * 0.45
                    height: width
                    selected: root.hasCard && root.detail.finishedLevel === modelData.number

                    EvolutionCampLevelCellView {
                        anchors.fill: parent
                        anchors.margins: 6
                        level: levelButton.modelData
                    }
                }
            }
        }
    }

    // The card chooser: My Cards, offering only the owned cards that may start the group (cards
    // under way elsewhere are left out), with its own filters and bar. It covers the whole screen
    // as a pushed screen does, so one back arrow closes it, and it closes as soon as a card is
    // tapped.
    Loader {
        parent: root
        anchors.fill: parent
        z: 200
        active: root.showSelector
        sourceComponent: MyCardsView {
            objectName: "campChooser"
            filters: chooserFilters
            pickMode: true
            multiSellModeEnabled: false
            // A list from C++ is a JavaScript array here; Qt 6.4's qmllint knows none of its methods.
            onlyInventoryIds: (root.detail.candidates || []).map(c => c.inventoryId) // qmllint disable type
            onCardClicked: face => {
                if (face && face.inventoryId !== undefined) root.choose(face.inventoryId);
            }
            onCloseRequested: root.showSelector = false
        }
    }

    // The chooser's filters last as long as this screen.
    CardFiltersInfo {
        id: chooserFilters
    }

    // The walkout of the evolved card, pushed as a screen of its own: its back arrow leads back here.
    EvolvedCardWalkout {
        navigation: root.navigation
        card: root.walkoutCard
        shown: root.showCard
        onClosed: root.showCard = false
    }
}
