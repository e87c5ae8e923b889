import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Menus

// The mini-games page: four rows of two tiles; pack and play first explains itself in a dialog.
Item {
    id: root

    property real tileWidth: 0.4
    property real tileHeight: 0.16
    property bool showBottomModal: false
    property bool startPackAndPlay: false

    objectName: "miniGamesMenu"

    signal backRequested

    function open(destinationId) {
        return Navigator.push(root.StackView.view, MenuCatalogue.component(destinationId),
                              MenuCatalogue.pushProperties(destinationId))
    }

    function tileTapped(tile) {
        if (tile.action === "packAndPlay") root.showBottomModal = true
        else if (tile.destination.length > 0) open(tile.destination)
    }

    onStartPackAndPlayChanged: {
        if (!startPackAndPlay) return
        // The flag only asks for the push: the game's screen then lives on the stack, whose
        // attached view a screen pushed during a transition does not have yet.
        open("packAndPlayGame")
        startPackAndPlay = false
    }

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("mini_games").toUpperCase()
        onBackRequested: root.backRequested()

        Item {
            id: area
            anchors.fill: parent

            MenuPicture {
                anchors.fill: parent
                name: "background_maziaje"
                stretch: true
            }

            readonly property var tiles: MenuCatalogue.tiles("minigames")

            Column {
                anchors.centerIn: parent
                width: area.width
                spacing: area.height * 0.03

                Repeater {
                    model: Math.ceil(area.tiles.length / 2)

                    Row {
                        id: row
                        required property int index
                        readonly property real gap: area.width * (1 - 2 * root.tileWidth) / 3
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: gap

                        Repeater {
                            model: area.tiles.slice(row.index * 2, row.index * 2 + 2)

                            SubMenuTile {
                                required property var modelData
                                tile: modelData
                                onLight: true
                                size: Qt.size(area.width, area.height)
                                tileWidth: root.tileWidth
                                tileHeight: root.tileHeight
                                onActivated: t => root.tileTapped(t)
                            }
                        }
                    }
                }
            }
        }
    }

    ModalBottomView {
        isPresented: root.showBottomModal
        cancellable: true
        onDismissRequested: root.showBottomModal = false

        PackAndPlayDialog {
            width: root.width
            isDisplayed: root.showBottomModal
            title: L10n.text("pack_and_play_menu")
            description: L10n.text("pp_desc")
            action: () => root.startPackAndPlay = true
            onDismissRequested: root.showBottomModal = false
        }
    }
}
