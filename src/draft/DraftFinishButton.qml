import QtQuick
import Zorv.Ui

// The finish / summary button of the draft screens. A pulsing button sits at 1.2 and, a second after
// it shows, swings between 1.2 and 0.9 for as long as it stays.
StdButtonTightStyle {
    id: root

    property bool pulsing: false
    property bool pulsate: false

    hugLabel: true
    sidePadding: 4
    transformOrigin: Item.Center
    scale: pulsing ? (pulsate ? 0.9 : 1.2) : 1
    Behavior on scale {
        enabled: root.pulsing
        NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
    }

    Timer {
        id: firstPulse
        interval: 1000
        running: root.pulsing && root.visible
        onTriggered: pulseTimer.start()
    }
    Timer {
        id: pulseTimer
        interval: 500
        repeat: true
        running: false
        onTriggered: root.pulsate = !root.pulsate
    }
    onPulsingChanged: if (!pulsing) { pulseTimer.stop(); pulsate = false }
}
