import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews
import Zorv.Club

// The hub of the collection: the whole collection's share in the title and six tiles (all cards,
// overall ratings, card kinds, leagues, nations, club badges) that open one collection each. The
// screens opened from here share its refresh counter, so a claim or a purchase below updates every
// count on the way back.
Item {
    id: root

    property var navigation: null
    signal closeRequested

    readonly property alias model: model
    readonly property var progress: model.progress
    readonly property real tileWidth: 0.4
    readonly property real tileHeight: 0.2
    readonly property real marginTop: 0.14

    CollectionsModel { id: model }

    function close() {
        const v = root.StackView.view
        if (v && v.depth > 1) v.pop()
        else root.closeRequested()
    }

    // Opens "cards", "badges" or a group list ("overalls", "cardTypes", "leagues", "nations").
    function openTile(which) {
        const stack = root.navigation ? root.navigation : (root.StackView.view ? root.StackView.view : localStack)
        if (which === "cards") return Navigator.push(stack, cardCollection, { collections: model })
        if (which === "badges") return Navigator.push(stack, badgeCollection, { collections: model })
        return Navigator.push(stack, groupList, { collectionType: which, collections: model })
    }

    Component { id: cardCollection; CardCollectionView {} }
    Component { id: badgeCollection; BadgeCollectionView {} }
    Component { id: groupList; ProgressCollectionListView {} }

    component CollectionTile: MenuButtonStyle {
        id: tile
        property string key: ""
        property string textKey: ""
        property string img: ""
        property var flags: []
        property string collectionText: ""
        signal opened(string key)
        objectName: "tile_" + key
        overlayPercent: 0.7
        onClicked: tile.opened(tile.key)

        Column {
            width: tile.tileW
            height: tile.tileH
            Item {
                width: tile.tileW
                height: tile.tileH * 0.6
                // The tile's picture, fitted into the picture area.
                Image {
                    objectName: "tilePicture_" + tile.key
                    anchors.fill: parent
                    visible: tile.img !== ""
                    source: tile.img === "" ? "" : "image://art/" + tile.img
                    fillMode: Image.PreserveAspectFit
                    sourceSize.height: Math.ceil(height * 2)
                }
                Repeater {
                    model: tile.flags
                    Image {
                        required property string modelData
                        required property int index
                        readonly property var offsets: [Qt.point(-0.2, 0.1), Qt.point(0.2, 0.1), Qt.point(0, -0.1)]
                        height: tile.tileH * 0.25
                        width: height
                        x: (tile.tileW - width) / 2 + offsets[index].x * tile.tileW
                        y: (parent.height - height) / 2 + offsets[index].y * tile.tileH
                        source: modelData
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }
            Column {
                width: tile.tileW
                height: tile.tileH * 0.4
                ShadowText {
                    width: tile.tileW - 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: L10n.text(tile.textKey).toUpperCase()
                    color: "#ffffff"
                    font: Fonts.dinBold(Math.max(1, tile.tileH * 0.15))
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, tile.tileH * 0.015)
                }
                ShadowText {
                    objectName: "collectionText_" + tile.key
                    width: tile.tileW - 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: tile.collectionText
                    color: "#ffffff"
                    font: Fonts.dinBold(Math.max(1, tile.tileH * 0.15))
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, tile.tileH * 0.015)
                }
            }
        }
    }

    function grouped(pair) {
        return Number(pair.have).toLocaleString(Qt.locale(), "f", 0) + "/" + Number(pair.all).toLocaleString(Qt.locale(), "f", 0)
    }
    function plain(pair) {
        return pair.have + "/" + pair.all
    }
    // The flags follow the progress: it goes into the call, so a refresh redraws them.
    function nationFlagsFor(progress) {
        return progress ? model.nationFlags() : []
    }

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("menu_collection") + " (" + root.progress.total.percent + ")"
        backgroundImage: "image://art/tlotest"
        onBackRequested: root.close()

        Item {
            id: area
            objectName: "tiles"
            anchors.fill: parent

            CollectionTile {
                size: Qt.size(area.width, area.height)
                tileWidth: root.tileWidth
                tileHeight: root.tileHeight
                onOpened: key => root.openTile(key)
                key: "cards"; textKey: "cards"; img: "collection_cards"
                tileLeft: 0.066; tileTop: root.marginTop + 0.04
                collectionText: root.grouped(root.progress.cards)
            }
            CollectionTile {
                size: Qt.size(area.width, area.height)
                tileWidth: root.tileWidth
                tileHeight: root.tileHeight
                onOpened: key => root.openTile(key)
                key: "overalls"; textKey: "overalls"; img: "rating"
                tileLeft: 0.533; tileTop: root.marginTop + 0.04
                collectionText: root.plain(root.progress.overalls)
            }
            CollectionTile {
                size: Qt.size(area.width, area.height)
                tileWidth: root.tileWidth
                tileHeight: root.tileHeight
                onOpened: key => root.openTile(key)
                key: "cardTypes"; textKey: "card_types"; img: "card_types"
                tileLeft: 0.066; tileTop: root.marginTop + 0.08 + root.tileHeight
                collectionText: root.plain(root.progress.cardTypes)
            }
            CollectionTile {
                size: Qt.size(area.width, area.height)
                tileWidth: root.tileWidth
                tileHeight: root.tileHeight
                onOpened: key => root.openTile(key)
                key: "leagues"; textKey: "leagues"; img: "sbc_league"
                tileLeft: 0.533; tileTop: root.marginTop + 0.08 + root.tileHeight
                collectionText: root.plain(root.progress.leagues)
            }
            CollectionTile {
                size: Qt.size(area.width, area.height)
                tileWidth: root.tileWidth
                tileHeight: root.tileHeight
                onOpened: key => root.openTile(key)
                key: "nations"; textKey: "nations"
                flags: root.nationFlagsFor(root.progress)
                tileLeft: 0.066; tileTop: root.marginTop + 0.12 + 2 * root.tileHeight
                collectionText: root.plain(root.progress.nations)
            }
            CollectionTile {
                size: Qt.size(area.width, area.height)
                tileWidth: root.tileWidth
                tileHeight: root.tileHeight
                onOpened: key => root.openTile(key)
                key: "badges"; textKey: "badges"; img: "badges"
                tileLeft: 0.533; tileTop: root.marginTop + 0.12 + 2 * root.tileHeight
                collectionText: root.grouped(root.progress.badges)
            }
        }
    }

    // Screens opened while nothing else gives a stack.
    StackView {
        id: localStack
        anchors.fill: parent
        visible: depth > 0
    }
}
