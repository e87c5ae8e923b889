import QtQuick
import QtQuick.Window
import Zorv.Base
import Zorv.App
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Cloud

// The window's content: the start-up version check until it has passed, then the main menu; the
// app-wide news toasts at the top over either.
Item {
    id: root

    // The top safe-area inset; desktop windows have none.
    property real topNotchHeight: 0

    RootViewModel {
        id: model
    }

    Loader {
        id: content

        anchors.fill: parent
        sourceComponent: model.checkInProgress ? checkVersion : mainMenu
        Component.onCompleted: model.giveFirstRunPacks()
    }

    Component {
        id: checkVersion

        CheckVersionView {
            onPassed: model.checkInProgress = false
        }
    }

    Component {
        id: mainMenu

        MainMenuView {}
    }

    component TopToast: Popup {
        anchors.fill: parent
        type: "toast"
        position: "top"
        animationDuration: 1000
        easingType: Easing.OutQuad
        autohideIn: 3
        closeOnTap: false
        closeOnTapOutside: false
    }

    // The app-wide toasts and the leaderboard lie over whatever is on screen. Screens laid over
    // the window's content (a pack's opening, a tournament, a bracket: ScreenCover) and the
    // full-screen adverts are not inside this view, so the layer lifts itself onto the window's
    // content too, above them all. It takes no touch of its own.
    Item {
        id: overlay

        objectName: "appOverlay"
        readonly property Item windowContent: Window.window ? Window.window.contentItem : null

        function lift() {
            if (overlay.windowContent && overlay.parent !== overlay.windowContent)
                overlay.parent = overlay.windowContent
        }

        onWindowContentChanged: lift()
        Component.onCompleted: lift()

        anchors.fill: parent
        z: ModalStyle.overlayZ

        TopToast {
            isPresented: OnTheFlyObservable.showingTopToast
            onDismissRequested: OnTheFlyObservable.showingTopToast = false

            CardToastView {
                width: root.width
                title: L10n.text("toast_new_cards").toUpperCase()
                card1: OnTheFlyObservable.card1
                card2: OnTheFlyObservable.card2
                card3: OnTheFlyObservable.card3
                topNotchHeight: root.topNotchHeight
            }
        }

        TopToast {
            isPresented: OnTheFlyObservable.showingTopSBCToast
            onDismissRequested: OnTheFlyObservable.showingTopSBCToast = false

            CardToastView {
                width: root.width
                title: L10n.text("toast_new_sbcs").toUpperCase()
                card1: OnTheFlyObservable.sbcCard1
                card2: OnTheFlyObservable.sbcCard2
                card3: OnTheFlyObservable.sbcCard3
                topNotchHeight: root.topNotchHeight
            }
        }

        TopToast {
            isPresented: OnTheFlyObservable.showingTopObjsToast
            onDismissRequested: OnTheFlyObservable.showingTopObjsToast = false

            CardToastView {
                width: root.width
                title: L10n.text("toast_new_objectives").toUpperCase()
                card1: OnTheFlyObservable.objCard1
                card2: OnTheFlyObservable.objCard2
                card3: OnTheFlyObservable.objCard3
                topNotchHeight: root.topNotchHeight
            }
        }

        TopToast {
            isPresented: OnTheFlyObservable.showingEvoToast
            onDismissRequested: OnTheFlyObservable.showingEvoToast = false

            EvoToastView {
                width: root.width
                title: L10n.text("notification_new_evolutions").toUpperCase()
                topNotchHeight: root.topNotchHeight
            }
        }

        // The floaters come in under the top bar and go out the same way: each stands its height of
        // the bar below the window's top, and slides within this band, clipped at its top, so back
        // and the coins stay in sight even mid-slide (right after a purchase is when the player
        // looks at what he paid).
        Item {
            objectName: "underBarToasts"
            y: root.topNotchHeight + 50
            width: parent.width
            height: Math.max(0, parent.height - y)
            clip: true

            TopToast {
                // Below the top bar: a toast that comes while the player plays must not hide back and PLAY.
                type: "floater"
                verticalPadding: root.topNotchHeight + 50
                isPresented: OnTheFlyObservable.showAchievmentToast
                onDismissRequested: OnTheFlyObservable.showAchievmentToast = false

                AchivementToastView {
                    objectName: "achievementToast"
                    width: root.width
                    achievement: OnTheFlyObservable.currentAchievement
                    topNotchHeight: 0
                    toastHeight: 120
                }
            }

            TopToast {
                // Below the top bar: a toast that comes while the player plays must not hide back and PLAY.
                type: "floater"
                verticalPadding: root.topNotchHeight + 50
                isPresented: OnTheFlyObservable.showSeasonObjToast
                onDismissRequested: OnTheFlyObservable.showSeasonObjToast = false

                SeasonObjectiveToastView {
                    width: root.width
                    seasonObjective: OnTheFlyObservable.currentObjective
                    topNotchHeight: 0
                    toastHeight: 120
                }
            }

            // An action refused because the device is full says so over whichever screen it came from.
            TopToast {
                // Under the top bar as the achievement toast: a refusal must leave back and the coins
                // in sight, which is where the player looks to see that nothing was charged.
                type: "floater"
                verticalPadding: root.topNotchHeight + 50
                isPresented: StorageToast.shown
                onDismissRequested: StorageToast.shown = false

                ToastView {
                    objectName: "storageToast"
                    width: root.width
                    text: StorageToast.text
                }
            }
        }

        // A requested leaderboard shows over everything, the toasts included.
        GameCenterOverlay {
            anchors.fill: parent
            z: 1
        }
    }
}
