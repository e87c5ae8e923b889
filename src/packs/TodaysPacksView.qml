import QtQuick
import Zorv.Base
import Zorv.Packs

// The home screen's packs tile while the version check fails: only the player-pick packs, bought
// from the shop.
Item {
    id: root
    objectName: "todaysPacksView"
    signal backRequested

    PackStoreModel {
        id: store
    }

    PackListView {
        objectName: "todaysPacks"
        anchors.fill: parent
        packs: store.todaysPacks
        packSource: PackOpeningSession.Shop
        title: L10n.text("feature_todays_packs")
        backgroundImage: "image://art/background_logoquiz"
        onBackRequested: root.backRequested()
    }
}
