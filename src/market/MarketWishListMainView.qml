import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Market

// The market wish list's screen: its loading indicator, then the list (which shows a failed
// refresh's error above the grid, so the refresh stays at hand).
Item {
    id: root

    // A fresh model for each visit, unless the caller gives one.
    property MarketWishObservableObject model: MarketWishObservableObject {}
    property StackView navigation: null
    signal backRequested

    objectName: "marketWishListMainView"

    Component.onCompleted: if (root.model.inProgress) root.model.loadItems()

    StdNavigationBar {
        anchors.fill: parent
        visible: root.model.inProgress
        title: "Wish list"
        onBackRequested: root.backRequested()
        // The seasons stadium (the menus paint it; the art has no picture of that name).
        MenuPicture {
            anchors.fill: parent
            name: "background_seasons"
            stretch: true
        }
        ZorvActivityIndicatorView {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.model.inProgress
            width: 50
            height: 50
        }
    }
    MarketWishListView {
        anchors.fill: parent
        visible: !root.model.inProgress
        model: root.model
        navigation: root.navigation
        onBackRequested: root.backRequested()
    }
}
