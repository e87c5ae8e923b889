import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Ui

// Stands in for the lightning-round screen until it lands.
StdNavigationBar {
    id: root

    title: L10n.text("lighting_round").toUpperCase()

    InfoText {
        anchors.fill: parent
        text: L10n.text("coming_soon")
    }
}
