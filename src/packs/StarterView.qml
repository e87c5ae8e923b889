import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Cardviews

// The first run: choose one of nine nation starter packs (opened at once, with its walkout),
// then one of nine club badges; choosing the badge ends the flow.
Item {
    id: root

    property bool showStarterPack: true
    signal finished

    property int screenNum: 0
    property bool showPack: false

    StarterModel {
        id: starter
    }

    PackOpeningSession {
        id: openingSession
        onStarterFinished: root.showPack = false
    }

    function choosePack(code) {
        const status = openingSession.openStarter(code)
        root.screenNum = 1
        starter.drawClubs()
        root.showPack = status === "ok"
    }

    function chooseBadge(index) {
        root.showStarterPack = false
        starter.chooseBadge(index)
        root.finished()
    }

    component Tile: Item {
        id: tile
        property string image: ""
        property string name: ""
        property int num: 0
        property int chosenNum: 0
        property real imageShare: 0.35
        signal chosen
        Rectangle {
            anchors.fill: parent
            color: tile.num === tile.chosenNum ? Colors.fromHex("#08f35c")
                                               : (tile.num % 2 === 1 ? Colors.fromHex("#90000000") : Colors.fromHex("#7ea4a4a4"))
        }
        Column {
            anchors.centerIn: parent
            spacing: 0
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                height: tile.height * tile.imageShare
                width: height * 1.2
                source: tile.image
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 96
                sourceSize.height: 96
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: tile.width - 6
                horizontalAlignment: Text.AlignHCenter
                text: tile.name
                textFormat: Text.PlainText
                font: Fonts.dinBold(Math.max(1, tile.height * 0.15))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, tile.height * 0.075)
                color: tile.num === tile.chosenNum ? "black" : "white"
            }
        }
        TapHandler { onTapped: tile.chosen() }
    }

    // Pack choice.
    StdNavigationBar {
        id: packChoice
        objectName: "starterPackChoice"
        anchors.fill: parent
        visible: root.screenNum === 0
        title: L10n.text("choose_starter_pack").toUpperCase()
        backgroundImage: "image://art/stadium2"
        // The first run has no screen before this one.
        showBack: false

        property int chosenNum: 0
        property bool clicked: false
        readonly property real h: height

        Column {
            anchors.centerIn: parent
            spacing: 0
            Image {
                objectName: "chosenPackImage"
                anchors.horizontalCenter: parent.horizontalCenter
                height: packChoice.h * 0.25
                width: height * 0.66
                source: starter.nations[packChoice.chosenNum].packImage
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 160
                sourceSize.height: 240
            }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                Repeater {
                    model: starter.nations
                    Tile {
                        required property int index
                        required property var modelData
                        width: packChoice.h * 0.13
                        height: packChoice.h * 0.13
                        image: modelData.flag
                        name: modelData.name
                        num: index
                        chosenNum: packChoice.chosenNum
                        onChosen: packChoice.chosenNum = index
                    }
                }
            }
            Item { width: 1; height: 10 }
            StdButtonStyle {
                objectName: "openStarterButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                text: L10n.text("open").toUpperCase()
                onClicked: {
                    if (packChoice.clicked) return
                    packChoice.clicked = true
                    root.choosePack(starter.nations[packChoice.chosenNum].code)
                }
            }
        }
    }

    // Badge choice.
    StdNavigationBar {
        id: badgeChoice
        objectName: "starterBadgeChoice"
        anchors.fill: parent
        visible: root.screenNum === 1 && !root.showPack
        title: L10n.text("choose_badge").toUpperCase()
        backgroundImage: "image://art/stadium2"
        showBack: false

        property int chosenNum: 0
        property bool clicked: false
        readonly property real h: height

        Column {
            anchors.centerIn: parent
            spacing: 0
            // The chosen club as the badge card it joins the club as.
            BadgeCellView {
                objectName: "starterBadgeCell"
                anchors.horizontalCenter: parent.horizontalCenter
                height: badgeChoice.h * 0.25
                width: height / 1.09
                face: starter.clubs.length > 0 ? CardFaces.badge(starter.clubs[badgeChoice.chosenNum].id) : ({})
            }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                Repeater {
                    model: starter.clubs
                    Tile {
                        required property int index
                        required property var modelData
                        width: badgeChoice.h * 0.13
                        height: badgeChoice.h * 0.13
                        imageShare: 0.4
                        image: modelData.badge
                        name: modelData.name
                        num: index
                        chosenNum: badgeChoice.chosenNum
                        onChosen: badgeChoice.chosenNum = index
                    }
                }
            }
            Item { width: 1; height: 10 }
            StdButtonStyle {
                objectName: "chooseBadgeButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                text: L10n.text("next").toUpperCase()
                onClicked: {
                    if (badgeChoice.clicked) return
                    badgeChoice.clicked = true
                    root.chooseBadge(badgeChoice.chosenNum)
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        z: 10
        active: root.showPack
        sourceComponent: ShowDrawView {
            session: openingSession
            onCloseRequested: root.showPack = false
        }
    }
}
