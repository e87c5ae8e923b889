import QtQuick
import Zorv.Platform

// The window's advert host: put one over the whole window, above every screen. Full-screen adverts
// can be presented only while a host exists; the host shows the one on screen.
Item {
    id: root

    visible: AdService.presentation !== null

    Component.onCompleted: AdService.attachHost()
    Component.onDestruction: AdService.detachHost()

    Loader {
        anchors.fill: parent
        active: AdService.presentation !== null
        sourceComponent: SimulatedAdView {
            presentation: AdService.presentation
        }
    }
}
