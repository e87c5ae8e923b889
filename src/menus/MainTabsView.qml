import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Audio
import Zorv.Menus

// The home screen: five menu pages in a tab bar under the coin bar, and every dialog, pushed screen
// and toast the pages and the about dialog raise. Screens go on `navigation` (the game's stack).
Item {
    id: root

    property var navigation: null
    // The tab the screen opens on (the game always opens on "Draft & Packs").
    property int initialTab: MenuCatalogue.initialTab

    property bool _aboutDialogActive: false
    property bool _showUpdateGameDialog: false
    property bool _showHelpDialog: false
    property bool _showBestPack: false
    property bool _showTop9: false
    property bool _showStatsDialog: false
    property bool _dailyRewardDialogActive: false
    property bool _showRewardReceived: false
    property bool _showChatAgeDialog: false
    property bool _showUnlockTrade: false
    property int _packsToOpen: 100
    property bool _showSoundSettings: false

    readonly property alias tabView: tabView

    // Raised each time the home screen comes back on top of the navigation stack. The pages pass
    // it into their tile reads, so every return rebuilds the tiles: the best cards, the
    // collection share and the other pictures follow what the club holds now.
    property int shownRevision: 0
    // The stack passed in, so the binding depends on its top screen.
    readonly property bool onTop: root.holds(root.navigation ? root.navigation.currentItem : null)
    onOnTopChanged: if (onTop) root.shownRevision++

    // Whether `item` is this screen or one of its ancestors (the game's stack holds the home
    // screen inside a loader's frame). Without a stack the home screen is always on top.
    function holds(item) {
        if (!root.navigation) return true
        for (let it = root; it; it = it.parent)
            if (it === item) return true
        return false
    }

    objectName: "mainTabsView"

    // Pushes the screen of a destination of the menu table; features not built yet open the
    // placeholder naming them.
    function open(destinationId) {
        const screen = Navigator.push(root.navigation, MenuCatalogue.component(destinationId),
                                      MenuCatalogue.pushProperties(destinationId))
        if (screen && screen.friendlyMatchMenuRequested)
            screen.friendlyMatchMenuRequested.connect(() => root.open("friendlyMatch"))
        if (screen && screen.lightningRoundRequested)
            screen.lightningRoundRequested.connect(() => root.open("lightningRound"))
        if (screen && screen.destinationRequested) screen.destinationRequested.connect(id => root.open(id))
        return screen
    }

    function tileTapped(tile) {
        if (tile.destination.length > 0) {
            open(tile.destination)
            return
        }
        if (tile.url.length > 0) {
            MenuCatalogue.openLink(tile.url)
            return
        }
        switch (tile.action) {
        case "tradeGate": tradeGate(); break
        case "rewardVideo": MenuCatalogue.watchRewardVideo(); break
        case "soundSettings": root._showSoundSettings = true; break
        case "dailyRewards": root._dailyRewardDialogActive = true; break
        case "about": root._aboutDialogActive = true; break
        }
    }

    function tradeGate() {
        const gate = MenuCatalogue.tradeGate()
        // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
        if (gate.open) open("tradeMenu") // qmllint disable type
        else tradeLockDelay.restart()
    }

    Timer {
        id: tradeLockDelay
        interval: 500
        onTriggered: {
            // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
            root._packsToOpen = MenuCatalogue.tradeGate().packsToOpen // qmllint disable type
            root._showUnlockTrade = true
        }
    }

    // The best-pack and best-cards screens are pushed while their flag holds; coming back clears it.
    on_ShowBestPackChanged: if (_showBestPack) pushFlagged("bestPack", () => root._showBestPack = false)
    on_ShowTop9Changed: if (_showTop9) pushFlagged("bestCards", () => root._showTop9 = false)
    function pushFlagged(destinationId, clear) {
        const screen = open(destinationId)
        if (!screen) { clear(); return }
        screen.StackView.removed.connect(clear)
    }

    MyTabView {
        id: tabView
        anchors.fill: parent
        tabs: MenuCatalogue.tabs()
        initialIndex: root.initialTab
        allowDragging: true
        pageDelegate: Component {
            MenuPage {
                host: root
                verticalMargin: 55
            }
        }
    }

    MyCustomNavigationBar {
        width: root.width
        title: ""
        showBack: false
        showCoins: true
    }

    ModalBottomView {
        isPresented: root._aboutDialogActive
        cancellable: true
        onDismissRequested: root._aboutDialogActive = false

        // Built at its first showing, so the home screen's first frame costs no dialog.
        Loader {
            property bool wanted: false
            readonly property bool shown: root._aboutDialogActive
            onShownChanged: if (shown) wanted = true
            active: wanted
            width: root.width
            sourceComponent: Component {
                AboutDialog {
                    width: root.width
                    isDisplayed: root._aboutDialogActive
                    onDismissRequested: root._aboutDialogActive = false
                    onEntryChosen: entry => {
                        switch (entry) {
                        case "help": root._showHelpDialog = true; break
                        case "update": root._showUpdateGameDialog = true; break
                        case "bestPack": root._showBestPack = true; break
                        case "top9": root._showTop9 = true; break
                        case "stats": root._showStatsDialog = true; break
                        case "chatAge": root._showChatAgeDialog = true; break
                        }
                    }
                }
            }
        }
    }

    ModalBottomView {
        isPresented: root._showChatAgeDialog
        cancellable: true
        onDismissRequested: root._showChatAgeDialog = false

        // Built at its first showing, so the home screen's first frame costs no dialog.
        Loader {
            property bool wanted: false
            readonly property bool shown: root._showChatAgeDialog
            onShownChanged: if (shown) wanted = true
            active: wanted
            width: root.width
            sourceComponent: MenuCatalogue.component("chatAge")
            onLoaded: {
                item.width = root.width
                if (item.dismissRequested) item.dismissRequested.connect(() => root._showChatAgeDialog = false)
            }
        }
    }

    ModalBottomView {
        isPresented: root._showUpdateGameDialog
        cancellable: true
        onDismissRequested: root._showUpdateGameDialog = false

        // Built at its first showing, so the home screen's first frame costs no dialog.
        Loader {
            property bool wanted: false
            readonly property bool shown: root._showUpdateGameDialog
            onShownChanged: if (shown) wanted = true
            active: wanted
            width: root.width
            sourceComponent: Component {
                UpdateCheckerDialogView {
                    id: updateChecker
                    objectName: "updateChecker"
                    width: root.width
                    isDisplayed: root._showUpdateGameDialog
                    inProgress: 0
                    title: L10n.text("about")
                    desciption: L10n.text("about_text")
                    decisionText1: "Check for update".toUpperCase()
                    decisionText2: "OK"
                    newVersion: false
                    onDismissRequested: root._showUpdateGameDialog = false
                    onCheckRequested: OnTheFlyObservable.checkForContent()
                    // Every showing may check again.
                    onIsDisplayedChanged: {
                        if (!isDisplayed) return
                        inProgress = 0
                        desciption = L10n.text("about_text")
                        newVersion = false
                    }

                    Connections {
                        target: OnTheFlyObservable
                        function onContentCheckFinished(status) { updateChecker.finish(status) }
                    }
                }
            }
        }
    }

    ModalBottomView {
        isPresented: root._showHelpDialog
        cancellable: true
        onDismissRequested: root._showHelpDialog = false

        // Built at its first showing, so the home screen's first frame costs no dialog.
        Loader {
            property bool wanted: false
            readonly property bool shown: root._showHelpDialog
            onShownChanged: if (shown) wanted = true
            active: wanted
            width: root.width
            sourceComponent: Component {
                HelpDialog {
                    width: root.width
                    height: root.height * 0.7
                    isDisplayed: root._showHelpDialog
                    questions: ["help_question1", "help_question2", "help_question4", "help_question6", "help_question7"]
                    answers: ["help_answer1", "help_answer2", "help_answer4", "help_answer6", "help_answer7"]
                    onDismissRequested: root._showHelpDialog = false
                }
            }
        }
    }

    ModalBottomView {
        isPresented: root._showStatsDialog
        cancellable: true
        onDismissRequested: root._showStatsDialog = false

        // Built only while shown, so the figures are counted at each opening.
        Loader {
            active: root._showStatsDialog
            width: root.width
            sourceComponent: MenuCatalogue.component("clubStats")
            onLoaded: {
                item.width = root.width
                if ("isDisplayed" in item) item.isDisplayed = Qt.binding(() => root._showStatsDialog)
                if (item.dismissRequested) item.dismissRequested.connect(() => root._showStatsDialog = false)
            }
        }
    }

    ModalCenterView {
        isPresented: root._dailyRewardDialogActive
        cancellable: true
        onDismissRequested: root._dailyRewardDialogActive = false

        // Built at its first showing, so the home screen's first frame costs no dialog.
        Loader {
            id: dailyLoader
            property bool wanted: false
            readonly property bool shown: root._dailyRewardDialogActive
            // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
            readonly property bool built: MenuCatalogue.destination("dailyRewardDialog").built === true // qmllint disable type
            onShownChanged: {
                // The Loader's item is the loaded dialog, which has a model; qmllint knows it only as a QObject.
                if (shown && item && built) item.model.load() // qmllint disable type
                if (shown) wanted = true
            }
            active: wanted
            width: root.width
            // The feature's dialog: closing it, or claiming the day, drops the flag.
            sourceComponent: built ? MenuCatalogue.component("dailyRewardDialog") : comingSoonDaily
            onLoaded: {
                if (!built) return
                item.width = Qt.binding(() => Math.min(root.width * 0.9, 390))
                item.dismissRequested.connect(() => root._dailyRewardDialogActive = false)
                item.claimedAction = function() {
                    root._dailyRewardDialogActive = false
                    OnTheFlyObservable.showMainMenuMessage(L10n.text("reward_added"))
                }
            }
            Component {
                id: comingSoonDaily
                ComingSoonDialog {
                    width: Math.min(root.width * 0.9, 390)
                    isDisplayed: root._dailyRewardDialogActive
                    // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
                    featureName: MenuCatalogue.destination("dailyReward").feature // qmllint disable type
                    onDismissRequested: root._dailyRewardDialogActive = false
                }
            }
        }
    }

    ModalBottomView {
        isPresented: root._showUnlockTrade
        cancellable: true
        onDismissRequested: root._showUnlockTrade = false

        // Built at its first showing, so the home screen's first frame costs no dialog.
        Loader {
            property bool wanted: false
            readonly property bool shown: root._showUnlockTrade
            onShownChanged: if (shown) wanted = true
            active: wanted
            width: root.width
            sourceComponent: Component {
                InfoDialogView {
                    objectName: "tradeLockNotice"
                    isDisplayed: root._showUnlockTrade
                    title: "Trade"
                    desciption: L10n.format("trade_packs_to_open", [100, root._packsToOpen])
                    action: () => root._showUnlockTrade = false
                    onDismissRequested: root._showUnlockTrade = false
                }
            }
        }
    }

    ModalBottomView {
        isPresented: root._showSoundSettings
        cancellable: true
        onDismissRequested: root._showSoundSettings = false

        // Built at its first showing, so the home screen's first frame costs no dialog.
        Loader {
            property bool wanted: false
            readonly property bool shown: root._showSoundSettings
            onShownChanged: if (shown) wanted = true
            active: wanted
            width: root.width
            sourceComponent: Component {
                SoundSettingsDialog {
                    width: root.width
                    isDisplayed: root._showSoundSettings
                    onDismissRequested: root._showSoundSettings = false
                }
            }
        }
    }

    TextToast {
        objectName: "mainMenuToast"
        isPresented: OnTheFlyObservable.showMainMenuToast
        text: OnTheFlyObservable.mainMenuToastText
        onDismissRequested: OnTheFlyObservable.showMainMenuToast = false
    }

    TextToast {
        objectName: "rewardToast"
        isPresented: root._showRewardReceived
        text: L10n.text("reward_added")
        onDismissRequested: root._showRewardReceived = false
    }
}
