import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus

// The tournaments screen: the offline tournament against generated teams and the league-phase cup.
StdNavigationBar {
    id: root

    property StackView navigation: null
    signal closeRequested

    title: L10n.text("tournaments")

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: root.width * 0.92
        spacing: 14

        TournamentTile {
            objectName: "offlineTile"
            width: parent.width
            height: width * 0.4
            picture: "tournaments_menu"
            title: L10n.text("tour_offline_title")
            subtitle: L10n.text("tour_offline_subtitle")
            onClicked: Navigator.push(root.navigation, offlineScreen, {})
        }
        TournamentTile {
            objectName: "cupTile"
            width: parent.width
            height: width * 0.4
            picture: "w1"
            title: L10n.text("wc_cup_name")
            subtitle: L10n.text("wc_tile_subtitle")
            onClicked: Navigator.push(root.navigation, MenuCatalogue.component("worldCup"), {})
        }
    }

    Component {
        id: offlineScreen
        OfflineTournamentView {}
    }
}
