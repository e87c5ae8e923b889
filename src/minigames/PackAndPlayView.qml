import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui
import Zorv.Packs
import Zorv.Minigames

// One pack-and-play game: each of the ten packs shows for a second, then both sides' best cards
// (skippable) and both whole openings; after the tenth pack the squad building and the result.
// Every opening of the screen is a new game.
Item {
    id: root

    readonly property PackAndPlayObservableObject game: game
    readonly property real titleSize: 20

    objectName: "packAndPlayView"

    PackAndPlayObservableObject { id: game }

    StackView.onActivated: game.start()
    Component.onCompleted: if (!StackView.view) game.start()

    function leave() { if (root.StackView.view) root.StackView.view.pop() }

    MenuPictureBackground {}

    component MenuPictureBackground: Rectangle {
        anchors.fill: parent
        color: "#0c2a1c"
    }

    component SideTitle: ShadowText {
        property string key
        text: L10n.text(key).toUpperCase()
        font: Fonts.dinRegular(root.titleSize)
        color: Colors.fromHex("#ffffff")
        padding: 5
    }

    // A game that could not be dealt says why and lets the player leave.
    Column {
        visible: game.error.length > 0
        anchors.centerIn: parent
        width: root.width * 0.8
        spacing: 20
        ShadowText {
            objectName: "packAndPlayError"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: game.error
            font: Fonts.dinRegular(20)
            color: Colors.fromHex("#ffffff")
        }
        StdButtonStyle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            text: L10n.text("ok").toUpperCase()
            onClicked: root.leave()
        }
    }

    // Pack stage.
    Item {
        objectName: "packStage"
        anchors.fill: parent
        visible: game.error.length === 0 && !game.showSquad && !game.showPack
        onVisibleChanged: if (visible) fadeIn.restart()
        NumberAnimation on opacity { id: fadeIn; from: 0; to: 1; duration: 250 }
        Image {
            anchors.centerIn: parent
            width: root.width * 0.45
            height: root.height * 0.7
            fillMode: Image.PreserveAspectFit
            source: game.packImage
        }
    }

    // Best cards stage: the walkout of each side's best card.
    Item {
        objectName: "bestCardsStage"
        anchors.fill: parent
        visible: !game.showSquad && game.showPack && !game.showCards
        onVisibleChanged: if (visible) bestFadeIn.restart()
        NumberAnimation on opacity { id: bestFadeIn; from: 0; to: 1; duration: 250 }
        Loader {
            width: root.width
            height: root.height / 2
            active: parent.visible && "overall" in game.myBestCard
            sourceComponent: WalkoutView { card: game.myBestCard; forPackAndPlay: true; showSkip: false }
        }
        Loader {
            y: root.height / 2
            width: root.width
            height: root.height / 2
            active: parent.visible && "overall" in game.opponentBestCard
            sourceComponent: WalkoutView { card: game.opponentBestCard; forPackAndPlay: true; showSkip: false }
        }
        SideTitle { key: "your_cards"; anchors.top: parent.top; anchors.topMargin: 50; anchors.horizontalCenter: parent.horizontalCenter }
        SideTitle { key: "opponent_cards"; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter }
        StdButtonTightStyle {
            objectName: "packAndPlaySkip"
            anchors.centerIn: parent
            text: L10n.text("skip").toUpperCase()
            onClicked: game.skip()
        }
    }

    // Openings stage: both sides' first eight cards, dealt row by row.
    Loader {
        objectName: "openingsStage"
        anchors.fill: parent
        active: !game.showSquad && game.showPack && game.showCards
        sourceComponent: ColumnLayout {
            spacing: 0
            Item { Layout.preferredHeight: 50 }
            SideTitle { key: "your_cards"; Layout.alignment: Qt.AlignHCenter }
            Repeater {
                model: 2
                PackAndPlayShowCardsRowView {
                    required property int index
                    Layout.fillWidth: true
                    Layout.preferredHeight: root.width / 4 * 109 / 100
                    row: index
                    faces: game.myOpening
                }
            }
            Item { Layout.fillHeight: true }
            Repeater {
                model: 2
                PackAndPlayShowCardsRowView {
                    required property int index
                    Layout.fillWidth: true
                    Layout.preferredHeight: root.width / 4 * 109 / 100
                    row: index
                    faces: game.opponentOpening
                }
            }
            SideTitle { key: "opponent_cards"; Layout.alignment: Qt.AlignHCenter }
        }
    }

    MyCustomNavigationBar {
        visible: !game.showSquad
        width: root.width
        title: ""
        showCoins: false
        onBackRequested: root.leave()
    }

    // Squad stage: building, then the result.
    Loader {
        objectName: "squadStage"
        anchors.fill: parent
        active: game.showSquad
        sourceComponent: PackAndPlaySquadsView {
            game: root.game
            onBackRequested: root.leave()
        }
    }
}
