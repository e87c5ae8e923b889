import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Market

// The player's own listings in two tabs, cards and club badges, over one model.
StdNavigationBar {
    id: root

    // A fresh model for each visit, unless the caller gives one.
    property MyTransfersObservableObject model: MyTransfersObservableObject {}

    objectName: "myTransfersTabView"
    title: ""

    // The seasons stadium (the menus paint it; the art has no picture of that name).
    MenuPicture {
        anchors.fill: parent
        name: "background_seasons"
        stretch: true
    }
    MyTabView {
        anchors.fill: parent
        allowDragging: false
        tabs: [
            { icon: "menu_icon_2", iconFilled: "menu_icon_2_filled", title: L10n.text("cards") },
            { icon: "icon_club", iconFilled: "icon_club_filled", title: L10n.text("badges") }
        ]
        pageDelegate: Component {
            MyTransfersView {
                required property int index
                width: ListView.view.width
                height: ListView.view.height
                model: root.model
                forCard: index === 0
                cover: root
            }
        }
    }
}
