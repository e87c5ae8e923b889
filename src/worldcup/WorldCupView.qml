import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Worldcup

// The running cup: my club and stage, the table, my fixtures, the knockouts and the scorers, the
// next match; the team choice while no cup runs, the winner dialog when a cup is paid.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property WorldCupManager manager: WorldCupManager {}
    property int tab: 0
    property bool choosing: !manager.hasCup

    signal closeRequested

    title: L10n.text("wc_cup_name")

    function playMatch() {
        if (root.manager.playNextMatch())
            Navigator.push(root.navigation, matchScreen, { manager: root.manager });
    }

    Loader {
        objectName: "chooseTeam"
        anchors.fill: parent
        active: root.choosing
        sourceComponent: WCChooseTeamView {
            manager: root.manager
            onTeamChosen: root.choosing = false
        }
    }

    Item {
        objectName: "cupHub"
        anchors.fill: parent
        visible: !root.choosing

        Rectangle {
            id: header
            width: parent.width
            height: 86
            color: "#7f0b1233"
            Image {
                id: badge
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 58
                height: 58
                source: root.manager.myTeamBadge ? "image://art/" + root.manager.myTeamBadge : ""
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
            }
            Column {
                anchors.left: badge.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                ShadowText {
                    text: root.manager.myTeamName
                    font: Fonts.dinBold(22)
                }
                Text {
                    text: (root.manager.isOver ? L10n.text(root.manager.hasWonCup ? "wc_winner_title" : "wc_eliminated")
                                                : root.manager.stageName) + "   "
                          + L10n.format("wc_level", [root.manager.myTeamLevel])
                    color: "#d8def5"
                    font: Fonts.dinRegular(15)
                }
                Text {
                    objectName: "cupPoints"
                    text: L10n.formatCount("wc_points", root.manager.myPoints) + " · "
                          + L10n.formatCount("wc_goals", root.manager.myGoals)
                    color: "#f6d10e"
                    font: Fonts.dinRegular(15)
                }
            }
        }

        Row {
            id: tabs
            anchors.top: header.bottom
            width: parent.width
            height: 44
            Repeater {
                model: ["wc_table", "wc_fixtures", "wc_bracket", "wc_top_scorers"]
                Rectangle {
                    id: tabCell
                    required property string modelData
                    required property int index
                    objectName: "tab_" + modelData
                    width: tabs.width / 4
                    height: tabs.height
                    color: root.tab === index ? "#2a3a7a" : "#141b3d"
                    Text {
                        anchors.centerIn: parent
                        width: parent.width - 6
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: L10n.text(tabCell.modelData).toUpperCase()
                        color: root.tab === tabCell.index ? "white" : "#a0a8c8"
                        font: Fonts.dinBold(14)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.tab = tabCell.index
                    }
                }
            }
        }

        Item {
            anchors.top: tabs.bottom
            anchors.bottom: footer.top
            width: parent.width
            clip: true
            WCTableView {
                anchors.fill: parent
                visible: root.tab === 0
                model: root.manager.table
            }
            WCFixturesView {
                anchors.fill: parent
                visible: root.tab === 1
                fixtures: root.manager.fixtures
            }
            WCBracketView {
                anchors.fill: parent
                visible: root.tab === 2
                rounds: root.manager.bracket
            }
            WCTopScorersView {
                anchors.fill: parent
                visible: root.tab === 3
                scorers: root.manager.topScorers
            }
        }

        Rectangle {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: 110
            color: "#cc0b1233"
            Column {
                anchors.centerIn: parent
                spacing: 4
                Text {
                    width: footer.width - 20
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    visible: !root.manager.isOver
                    // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
                    text: root.manager.nextMatch.team1 !== undefined // qmllint disable type
                          ? root.manager.nextMatch.team1 + "  v  " + root.manager.nextMatch.team2 : ""
                    color: "white"
                    font: Fonts.dinBold(15)
                }
                Text {
                    width: footer.width - 20
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
                    visible: !root.manager.isOver && !!root.manager.nextMatch.firstLeg // qmllint disable type
                    // A map from C++ is a plain JavaScript object here; Qt 6.4's qmllint knows none of its keys.
                    text: root.manager.nextMatch.firstLeg ?? "" // qmllint disable type
                    color: "#c8d0ee"
                    font: Fonts.dinRegular(13)
                }
                StdButtonStyle {
                    objectName: root.manager.isOver ? "newCupButton" : "playButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 240
                    text: (root.manager.isOver ? L10n.text("wc_new_cup") : L10n.text("wc_play_match")).toUpperCase()
                    onClicked: {
                        if (root.manager.isOver)
                            root.choosing = true;
                        else
                            root.playMatch();
                    }
                }
            }
        }
    }

    ModalCenterView {
        objectName: "winnerDialog"
        isPresented: root.manager.showWinner
        cancellable: false
        WinnerCupDialog {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width * 0.86
            cupImage: root.manager.winnerImage
            title: root.manager.winnerTitle
            description: root.manager.winnerText
            prizePacks: root.manager.prizePacks
            onClosed: root.manager.showWinner = false
        }
    }

    ModalCenterView {
        objectName: "restoreError"
        isPresented: root.manager.restoreError.length > 0
        cancellable: false
        InfoDialogView {
            anchors.horizontalCenter: parent.horizontalCenter
            isDisplayed: root.manager.restoreError.length > 0
            title: L10n.text("wc_cup_name")
            desciption: root.manager.restoreError
            onDismissRequested: root.manager.restoreError = ""
        }
    }

    Component {
        id: matchScreen
        WCMatchView {}
    }

    Component.onCompleted: root.manager.settlePrizes()
}
