import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Rewards
import Zorv.Tournaments

// The tournaments screen: the open online tournaments with the time they stay open, the trophy
// cabinet, the offline tournament against generated teams and the league-phase cup.
StdNavigationBar {
    id: root

    property StackView navigation: null
    signal closeRequested

    title: L10n.text("tournaments")
    backgroundImage: "image://art/tlotest"

    ActiveTournamentsObservableObject {
        id: list
    }
    Component.onCompleted: if (list.isRefreshNeeded()) list.authenticateAndLoad()
    StackView.onActivated: if (list.isRefreshNeeded()) list.authenticateAndLoad()

    // The countdown is worked out when asked; this only asks again every second.
    property string remaining: ""
    Timer {
        interval: 1000
        running: root.visible && !list.inProgress
        repeat: true
        triggeredOnStart: true
        onTriggered: root.remaining = list.remainingTimeText()
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + 32
        clip: true

        Column {
            id: content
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

            // The heading with its countdown on a line of its own, the two buttons under it.
            Text {
                objectName: "countdown"
                width: parent.width
                text: L10n.text("tour_online_title") + (list.inProgress || list.error.length > 0 ? "" : "  " + root.remaining)
                color: "white"
                font: Fonts.dinBold(20)
                wrapMode: Text.WordWrap
            }
            // The prize overview and the trophy cabinet only with the full content.
            Row {
                spacing: 12
                visible: list.fullContentAllowed
                StdButtonTightStyle {
                    objectName: "prizesButton"
                    text: L10n.text("tour_prizes")
                    onClicked: Navigator.push(root.navigation, prizeScreen, {})
                }
                StdButtonTightStyle {
                    id: cabinetButton
                    objectName: "cabinetButton"
                    text: L10n.text("your_trophies")
                    onClicked: Navigator.push(root.navigation, cabinetScreen, {})
                }
            }
            BusyIndicator {
                objectName: "listLoading"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: list.inProgress && list.error.length === 0
                running: visible
            }
            Text {
                objectName: "listError"
                width: parent.width
                visible: list.error.length > 0
                text: list.error
                color: "#ff8080"
                font: Fonts.dinRegular(17)
                wrapMode: Text.WordWrap
            }
            Grid {
                objectName: "onlineGrid"
                width: parent.width
                columns: 2
                spacing: 10
                visible: list.error.length === 0 && !list.inProgress
                Repeater {
                    model: list.activeTournaments
                    TournamentCellView {
                        required property var modelData
                        required property int index
                        objectName: "onlineTile_" + modelData.num
                        width: (content.width - 10) / 2
                        height: width
                        item: modelData
                        // A finished run is entered again; a running one opens its bracket.
                        onClicked: {
                            const chosen = list.choose(index)
                            if (chosen.status === 0)
                                Navigator.push(root.navigation, entryScreen, {"tournament": chosen})
                            else
                                Navigator.push(root.navigation, bracketComponent, {"tournament": chosen})
                        }
                    }
                }
            }
        }
    }

    Component {
        id: offlineScreen
        OfflineTournamentView {}
    }
    Component {
        id: entryScreen
        TournamentEntryView {
            // A name of its own: "bracketScreen" here would be the entry screen's own property.
            bracketScreen: bracketComponent
        }
    }
    Component {
        id: bracketComponent
        KnockoutBracketView {}
    }
    Component {
        id: prizeScreen
        TournamentRewardListView {}
    }
    Component {
        id: cabinetScreen
        StdNavigationBar {
            property StackView navigation: null
            signal closeRequested
            title: L10n.text("your_trophies")
            TrophiesListView {
                anchors.fill: parent
                model: TrophiesObservableObject {}
            }
        }
    }
}
