import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Worldcup

// The tournaments screen: the cup's tile (start or continue it) and the trophy cabinet.
StdNavigationBar {
    id: root

    property StackView navigation: null
    signal closeRequested

    title: L10n.text("wc_tournaments_title")

    // The running cup, restored as the screen opens.
    WorldCupManager {
        id: cup
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: root.width * 0.92
        spacing: 14

        WCTile {
            objectName: "cupTile"
            width: parent.width
            height: width * 0.56
            background: "background_ucl"
            picture: "w1"
            title: L10n.text("wc_cup_name")
            subtitle: cup.hasCup && !cup.isOver ? cup.myTeamName + " · " + cup.stageName : L10n.text("wc_tile_subtitle")
            action: cup.hasCup && !cup.isOver ? L10n.text("wc_continue") : L10n.text("wc_start_cup")
            // One manager for the tile and the cup screens, so the tile follows the cup.
            onClicked: Navigator.push(root.navigation, cupScreen, { manager: cup })
        }
        WCTile {
            objectName: "trophiesTile"
            width: parent.width
            height: width * 0.3
            background: "background_ucl"
            picture: "w4"
            title: L10n.text("wc_trophies")
            subtitle: ""
            action: ""
            onClicked: Navigator.push(root.navigation, trophiesScreen, {})
        }
    }

    // A save that could not be read is set aside as the screen opens: say so here.
    ModalCenterView {
        objectName: "restoreError"
        isPresented: cup.restoreError.length > 0
        cancellable: false
        InfoDialogView {
            anchors.horizontalCenter: parent.horizontalCenter
            isDisplayed: cup.restoreError.length > 0
            title: L10n.text("wc_cup_name")
            desciption: cup.restoreError
            onDismissRequested: cup.restoreError = ""
        }
    }

    Component {
        id: cupScreen
        WorldCupView {}
    }
    Component {
        id: trophiesScreen
        WCTrophiesView {}
    }
}
