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
        id: flick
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

            Text {
                objectName: "onlineHeading"
                width: parent.width
                text: L10n.text("tour_online_title")
                color: "white"
                font: Fonts.dinBold(20)
                wrapMode: Text.WordWrap
            }
            // The header: the time the list stays open in the middle, the prize overview's and the
            // trophy cabinet's picture buttons at the edges (those only with the full content).
            Item {
                objectName: "listHeader"
                width: parent.width
                height: 60
                visible: list.error.length === 0 && !list.inProgress
                Row {
                    anchors.centerIn: parent
                    spacing: 3
                    height: Math.max(24, root.height * 0.05)
                    MenuPicture {
                        objectName: "clockPicture"
                        width: parent.height * 0.8
                        height: parent.height * 0.8
                        anchors.verticalCenter: parent.verticalCenter
                        name: "clock_outline"
                    }
                    ShadowText {
                        objectName: "countdown"
                        anchors.verticalCenter: parent.verticalCenter
                        // Between the two buttons, however long the time reads.
                        width: Math.min(implicitWidth, content.width - 2 * 64 - parent.height)
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: root.remaining
                        color: "#ffffff"
                        font: Fonts.dinRegular(Math.max(16, root.height * 0.03))
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 4
                        maximumLineCount: 1
                    }
                }
                HeaderPictureButton {
                    objectName: "prizesButton"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    visible: list.fullContentAllowed
                    picture: "present_icon"
                    onClicked: Navigator.push(root.navigation, prizeScreen, {})
                }
                HeaderPictureButton {
                    objectName: "cabinetButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: list.fullContentAllowed
                    picture: "menu_icon_3"
                    onClicked: Navigator.push(root.navigation, cabinetScreen, {})
                }
            }
            // While the list loads or after it failed, that state alone in the rest of the page: the
            // spinner or the message in its middle.
            Item {
                objectName: "listStateArea"
                width: parent.width
                height: Math.max(root.height * 0.3, flick.height - y - content.y)
                visible: list.error.length > 0 || list.inProgress
                ZorvActivityIndicatorView {
                    objectName: "listLoading"
                    anchors.centerIn: parent
                    width: 50
                    height: 50
                    visible: list.inProgress && list.error.length === 0
                }
                InfoText {
                    objectName: "listError"
                    anchors.centerIn: parent
                    width: parent.width
                    visible: list.error.length > 0
                    text: list.error
                    size: root.height / 35
                }
            }
            // Two cells a row, each 0.4 of the screen's width, with equal spaces before, between and
            // after them; an odd last cell leaves its neighbour's place empty. The rows stand the
            // default spacing apart.
            Grid {
                objectName: "onlineGrid"
                readonly property real gap: root.width * 0.2 / 3
                x: (content.width - root.width) / 2
                width: root.width
                columns: 2
                leftPadding: gap
                rightPadding: gap
                columnSpacing: gap
                rowSpacing: 8
                visible: list.error.length === 0 && !list.inProgress
                Repeater {
                    model: list.activeTournaments
                    TournamentCellView {
                        required property var modelData
                        required property int index
                        objectName: "onlineTile_" + modelData.num
                        width: root.width * 0.4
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

    // A round picture button of the header; the menus paint its picture by name.
    component HeaderPictureButton: MyImageButton {
        id: button
        property alias picture: face.name
        signal clicked
        MenuPicture {
            id: face
            objectName: "picture"
            anchors.centerIn: parent
            width: 30
            height: 30
        }
        MouseArea {
            anchors.fill: parent
            onClicked: button.clicked()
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
            objectName: "trophyCabinet"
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
