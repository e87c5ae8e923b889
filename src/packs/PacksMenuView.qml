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

        Row {
            id: tabs
            width: parent.width
            height: 44

            Repeater {
                model: [L10n.text("store"), L10n.text("my_packs")]
                Item {
                    required property int index
                    required property string modelData
                    width: tabs.width / 2
                    height: tabs.height
                    Text {
                        id: caption
                        anchors.centerIn: parent
                        text: modelData.toUpperCase()
                        font: Fonts.dinBold(16)
                        color: "white"
                        opacity: store.lastSelectedTab === index ? 1 : 0.55
                    }
                    // The tab's picture before its caption: outlined, filled when chosen.
                    Image {
                        objectName: index === 0 ? "storeTabIcon" : "myPacksTabIcon"
                        readonly property bool chosen: store.lastSelectedTab === index
                        anchors.right: caption.left
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        fillMode: Image.PreserveAspectFit
                        source: "image://art/" + (index === 0 ? "icon_shop" : "menu_icon_1") + (chosen ? "_filled?tint=08f35c" : "?tint=ffffff")
                    }
                    Rectangle {
                        visible: store.lastSelectedTab === index
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 40
                        height: 3
                        color: "#08f35c"
                    }
                    MouseArea {
                        objectName: index === 0 ? "storeTab" : "myPacksTab"
                        anchors.fill: parent
                        onClicked: store.lastSelectedTab = index
                    }
                }
            }
        }

        Loader {
            anchors.top: tabs.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            sourceComponent: store.lastSelectedTab === 1 ? myPacks : grid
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
                        Image {
                            objectName: "tilePicture"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 0
                            height: parent.height * 0.72
                            width: height * 0.66
                            source: tile.index === 0 ? "image://art/lightning_round" : (tile.group ? tile.group.image : "")
                            fillMode: Image.PreserveAspectFit
                            // Twice its size on screen, so the painter leaves out a name too
                            // small to read (the tile's caption names the group).
                            sourceSize.width: Math.ceil(width * 2)
                            sourceSize.height: Math.ceil(height * 2)
                        }
                        ShadowText {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: parent.height * 0.06
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width * 0.92
                            horizontalAlignment: Text.AlignHCenter
                            text: tile.index === 0 ? L10n.text("lighting_round").toUpperCase()
                                                   : (tile.group ? tile.group.title.toUpperCase() : "")
                            font: Fonts.dinBold(Math.max(1, parent.height * 0.13))
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 6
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
