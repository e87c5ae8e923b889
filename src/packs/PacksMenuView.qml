import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Storage
import Zorv.Ui

// The pack store: the store tab (the lightning round and the seven pack groups on a 5:7 grid) and
// the stored packs tab. It reopens on the tab last chosen during the run.
Item {
    id: root

    signal backRequested
    // The lightning round tile: the home screen pushes the solo round's screen.
    signal lightningRoundRequested

    property Component pushed: null

    PackStoreModel {
        id: store
    }

    StdNavigationBar {
        anchors.fill: parent
        title: ""
        backgroundImage: "image://art/background_maziaje2"
        onBackRequested: root.backRequested()

        // The store and the stored packs on the game's tab bar, turned by the bar alone.
        MyTabView {
            id: tabView
            objectName: "packTabs"
            anchors.fill: parent
            allowDragging: false
            initialIndex: store.lastSelectedTab
            tabs: [
                { icon: "icon_shop", iconFilled: "icon_shop_filled", title: L10n.text("store"), objectName: "storeTab" },
                { icon: "menu_icon_1", iconFilled: "menu_icon_1_filled", title: L10n.text("my_packs"),
                  objectName: "myPacksTab" }
            ]
            onCurrentIndexChanged: store.lastSelectedTab = tabView.currentIndex
            pageDelegate: Component {
                Loader {
                    required property int index
                    width: ListView.view.width
                    height: ListView.view.height
                    sourceComponent: index === 0 ? grid : index === 1 ? myPacks : null
                }
            }
        }
    }

    Component {
        id: grid

        Item {
            id: area
            // Transparent to the eye, yet the whole area takes touches.
            Rectangle {
                anchors.fill: parent
                color: "#01000000"
            }
            Item {
                id: inner
                objectName: "packGridInner"
                readonly property real fit: Math.min(area.width / 5, area.height / 7)
                width: fit * 5
                height: fit * 7
                anchors.centerIn: parent
                readonly property var groups: store.groups

                Repeater {
                    model: 8
                    Item {
                        id: tile
                        required property int index
                        readonly property var group: index === 0 ? null : inner.groups[index - 1]
                        readonly property int col: index % 2
                        readonly property int row: Math.floor(index / 2)
                        objectName: "tile" + index
                        x: (col === 0 ? 0.066 : 0.533) * inner.width
                        y: (0.04 + row * 0.24) * inner.height
                        width: 0.4 * inner.width
                        height: 0.2 * inner.height

                        GlassPanel {
                            width: parent.width
                            height: parent.height * 0.7
                            y: parent.height - height
                            radius: 15
                        }
                        // The face: the picture over the upper 0.6 of the tile, its whole width,
                        // and the title centred in the band below.
                        Image {
                            objectName: "tilePicture"
                            y: 0
                            width: parent.width
                            height: parent.height * 0.6
                            source: tile.index === 0 ? "image://art/lightning_round" : (tile.group ? tile.group.image : "")
                            fillMode: Image.PreserveAspectFit
                            // Twice its size on screen, so the painter leaves out a name too
                            // small to read (the tile's caption names the group).
                            sourceSize.width: Math.ceil(width * 2)
                            sourceSize.height: Math.ceil(height * 2)
                        }
                        ShadowText {
                            objectName: "tileTitle"
                            readonly property real size: Math.max(1, parent.height * 0.16)
                            y: parent.height * 0.6
                            width: parent.width
                            height: parent.height * 0.4
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: tile.index === 0 ? L10n.text("lighting_round").toUpperCase()
                                                   : (tile.group ? tile.group.title.toUpperCase() : "")
                            font: Fonts.dinBold(size)
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Math.max(1, Math.floor(size * 0.1))
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (tile.index === 0) root.lightningRoundRequested()
                                else {
                                    listHolder.groupIndex = tile.index - 1
                                    root.pushed = packList
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: myPacks
        MyPackListView {}
    }

    QtObject {
        id: listHolder
        property int groupIndex: 0
    }

    Component {
        id: packList
        PackListView {
            packs: store.groups[listHolder.groupIndex].packs
            title: store.groups[listHolder.groupIndex].title.toUpperCase()
            backgroundImage: "image://art/background_logoquiz"
            onBackRequested: root.pushed = null
        }
    }

    Loader {
        anchors.fill: parent
        z: 10
        active: root.pushed !== null
        sourceComponent: root.pushed
    }
}
