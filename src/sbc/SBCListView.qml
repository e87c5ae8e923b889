import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Sbc
import Zorv.Cardviews

// The challenges of one menu group (or one group's children) as a grid of cells, with a search
// field and a switch that hides finished challenges.
Item {
    id: root

    property int subType: -1
    property string parentCode: ""
    property string title: ""
    // The challenge menu's groups show theirs over the quiz wallpaper, a group's children over the
    // light one.
    property string backgroundImage: "background_logoquiz"
    property StackView navigation: null
    property bool showToastAdNotReady: false
    // A caller's own advert (shows it and calls back when it was watched); without one the list uses
    // the app's rewarded advert.
    property var showAdvert: null

    signal playRequested(string code)
    signal rewardShown(string code)

    function onChallengeTapped(row, code, name) {
        const action = list.tap(row);
        if (action === "advert") {
            if (root.showAdvert)
                // The callback is held in a var property; Qt 6.4's qmllint cannot tell that it holds a function.
                root.showAdvert(function () { list.restartAfterAdvert(row); }); // qmllint disable type
            else if (!list.watchAdvertToRestart(row))
                root.showToastAdNotReady = true;
        } else if (action === "children" && root.navigation) {
            root.navigation.push(Qt.resolvedUrl("SBCListView.qml"), { parentCode: code, title: name, backgroundImage: "background_maziaje2",
                                              navigation: root.navigation,
                                              showAdvert: root.showAdvert });
        } else if (action === "play") {
            root.playRequested(code);
            if (root.navigation)
                root.navigation.push(Qt.resolvedUrl("SBCFieldView.qml"), { code: code, title: name,
                                                                           navigation: root.navigation });
        } else if (action === "reward") {
            root.rewardShown(code);
            // The group's reward was just paid: show what it was.
            Navigator.push(root.navigation, Qt.resolvedUrl("SBCRewardScreen.qml"), { code: code });
        }
    }

    SBCListModel {
        id: list
        subType: root.subType
        parentCode: root.parentCode
    }

    StackView.onActivated: list.refresh()

    StdNavigationBar {
        anchors.fill: parent
        title: root.title
        backgroundImage: "image://art/" + root.backgroundImage
        onBackRequested: if (root.navigation) root.navigation.pop()

        Column {
            anchors.fill: parent
            anchors.topMargin: 8

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                SimpleSearchView {
                    fieldWidth: root.width * 0.6
                    onTextChange: text => list.searchText = text
                    onTextClear: list.searchText = ""
                }
                // The tick button: lit with a dark tick while finished challenges are hidden, dark
                // with a white tick while they show.
                Item {
                    objectName: "sbcHideFinished"
                    readonly property bool ticked: list.hideFinished
                    anchors.verticalCenter: parent.verticalCenter
                    width: 60
                    height: 60
                    CardMark {
                        anchors.centerIn: parent
                        width: 50
                        height: 50
                        name: parent.ticked ? "filter_on" : "filter_off"
                    }
                    // The tick is the art's white mark, drawn black on the lit button.
                    Image {
                        objectName: "sbcHideFinishedTick"
                        anchors.centerIn: parent
                        width: 25
                        height: 25
                        fillMode: Image.PreserveAspectFit
                        source: "image://art/accent_tick" + (parent.ticked ? "?tint=000000" : "")
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: list.hideFinished = !list.hideFinished
                    }
                }
            }

            GridView {
                id: grid

                objectName: "sbcGrid"
                readonly property int columns: root.width > 600 ? 3 : 2

                width: parent.width
                height: parent.height - 60
                clip: true
                cellWidth: width / columns
                cellHeight: cellWidth
                model: list

                // A search that finds nothing says so instead of leaving a blank page.
                Text {
                    objectName: "sbcNoResults"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 40
                    width: parent.width - 40
                    visible: grid.count === 0 && list.searchText.length > 0
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: L10n.text("sbc_no_results")
                    color: "#878f9b"
                    font: Fonts.dinRegular(16)
                }

                delegate: Item {
                    id: cell

                    objectName: "sbcCell" + index
                    required property int index
                    required property string code
                    required property string name
                    required property string reward
                    required property var rewardView
                    required property string statusText
                    required property string statusColor
                    required property bool adBadge

                    width: grid.cellWidth
                    height: grid.cellHeight

                    // The challenge is a tile of its own, centred in its grid cell, as the menus' tiles.
                    SubMenuButtonStyle {
                        objectName: "sbcTile" + cell.index
                        anchors.centerIn: parent
                        width: root.width * (grid.columns === 3 ? 0.3 : 0.44)
                        height: width
                        size: Qt.size(width, height)
                        overlayPercent: 0.6
                        onClicked: root.onChallengeTapped(cell.index, cell.code, cell.name)

                        SBCCellView {
                            anchors.fill: parent
                            name: cell.name
                            reward: cell.reward
                            rewardView: cell.rewardView
                            statusText: cell.statusText
                            statusColor: cell.statusColor
                            adBadge: cell.adBadge
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        visible: root.showToastAdNotReady
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        width: toastText.implicitWidth + 30
        height: 40
        radius: 20
        color: Colors.fromHex("#393946")

        Text {
            id: toastText
            anchors.centerIn: parent
            text: L10n.text("ads_not_ready")
            color: "white"
            font: Fonts.dinRegular(15)
        }
        Timer {
            running: root.showToastAdNotReady
            interval: 3000
            onTriggered: root.showToastAdNotReady = false
        }
    }
}
