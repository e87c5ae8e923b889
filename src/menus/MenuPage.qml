import QtQuick
import Zorv.Storage
import Zorv.Audio
import Zorv.Menus

// One page of the home screen: its stadium behind, its tiles placed on fractions of the content
// area (0.9 of the width, 0.8 of the height plus the coin bar's margin).
Item {
    id: root

    required property int index
    property var host: null
    property real verticalMargin: 55
    readonly property string page: MenuCatalogue.tabs()[index].page
    readonly property var backgrounds: ({ main: "stadium1", offline: "stadium2", packs: "stadium3",
                                          online: "stadium4", others: "stadium5" })
    // Re-read whenever the check's answer or the equipped badge changes, and each time the home
    // screen comes back on top: all are passed into the read, so the binding depends on them (a
    // bare read beside the call would be dropped by the QML compiler).
    readonly property var tiles: root.tilesFor(page, GameEnvironment.badge, MenuCatalogue.versionCheckPassed,
                                               root.host ? root.host.shownRevision : 0)

    // Every tile carries the showing it was read for: a repeater keeps its tiles when handed a
    // list equal to the last, so without it a return would leave the old pictures and collection
    // share standing. A new list rebuilds every tile, which reads both afresh.
    function tilesFor(page, badge, checkPassed, shown) {
        const read = MenuCatalogue.tiles(page, badge)
        let out = []
        for (let i = 0; i < read.length; ++i)
            out.push(Object.assign({ shown: shown }, read[i]))
        return out
    }

    objectName: "page_" + page
    width: ListView.view ? ListView.view.width : 0
    height: ListView.view ? ListView.view.height : 0

    MenuPicture {
        anchors.fill: parent
        name: root.backgrounds[root.page]
        stretch: true
    }

    Item {
        id: content

        readonly property real frameH: root.height + root.verticalMargin
        width: root.width * 0.9
        height: frameH * 0.8
        x: (root.width - width) / 2
        y: (root.height - frameH) / 2 + (frameH - height) / 2 + root.verticalMargin / 2

        Repeater {
            model: root.tiles

            MenuTile {
                required property var modelData
                tile: root.imageFor(modelData)
                size: Qt.size(content.width, content.height)
                pictures: modelData.pictures.length > 0 ? MenuCatalogue.pictures(modelData.pictures) : []
                onActivated: t => { if (root.host) root.host.tileTapped(t) }
                Component.onCompleted: if (modelData.kind === "OneMenuCollectionPercent")
                                           Qt.callLater(() => collectionValue = MenuCatalogue.collectionPermille())
            }
        }
    }

    // The sound tile shows whether the music is muted.
    function imageFor(t) {
        if (t.id !== "sound_settings") return t
        const copy = Object.assign({}, t)
        copy.img = MusicService.volumeOff ? "icon_sound_off" : "icon_sound_on"
        return copy
    }
}
