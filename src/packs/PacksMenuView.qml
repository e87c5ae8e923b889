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

    property Component pushed: null

    PackStoreModel {
        id: store
    }

    StdNavigationBar {
        anchors.fill: parent
        title: ""
        coins: GameEnvironment.coins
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
                        anchors.centerIn: parent
                        text: modelData.toUpperCase()
                        font: Fonts.dinBold(16)
                        color: "white"
                        opacity: store.lastSelectedTab === index ? 1 : 0.55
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
                    SubMenuButtonStyle {
                        required property int index
                        readonly property var group: index === 0 ? null : inner.groups[index - 1]
                        readonly property int col: index % 2
                        readonly property int row: Math.floor(index / 2)
                        objectName: "tile" + index
                        x: (col === 0 ? 0.066 : 0.533) * inner.width
                        y: (0.04 + row * 0.24) * inner.height
                        size: Qt.size(inner.width, inner.height)
                        tileWidth: 0.4
                        tileHeight: 0.2
                        overlayPercent: 0.3
                        text: index === 0 ? L10n.text("lighting_round").toUpperCase()
                                          : (group ? group.title.toUpperCase() : "")
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 4
                            height: parent.height * 0.68
                            width: height * 0.66
                            source: index === 0 ? "image://art/pack_lightning" : (parent.group ? parent.group.image : "")
                            fillMode: Image.PreserveAspectFit
                            sourceSize: Qt.size(160, 240)
                        }
                        onClicked: {
                            if (index === 0) root.pushed = lightning
                            else {
                                listHolder.groupIndex = index - 1
                                root.pushed = packList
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
            onBackRequested: root.pushed = null
        }
    }

    Component {
        id: lightning
        LightningRoundPlaceholderView {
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
