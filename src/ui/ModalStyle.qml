pragma Singleton
import QtQuick

// The look and motion of the modal frames: one standard style for the whole game.
QtObject {
    readonly property int animationDuration: 500
    readonly property int easing: Easing.InOutQuad
    readonly property real dimOpacity: 0.3
    readonly property color dimColor: "black"
    readonly property color cardColor: "#1c1c1c"
    readonly property real cardRadius: 10
    readonly property real sheetRadius: 20
    readonly property color handleColor: "#aaaaaa"
    // Whole screens laid over a screen (ScreenCover) sit under the full-screen adverts (1000).
    readonly property int coverZ: 500
    // The app-wide toasts (and the leaderboard) lie over the covers and the adverts alike.
    readonly property int overlayZ: 1500
    readonly property int dimZ: 1000
    readonly property int modalZ: 1001
    readonly property int notchZ: 10000
}
