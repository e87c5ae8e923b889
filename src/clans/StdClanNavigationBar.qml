import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Clans

// The frame of the clan screens: the clan background, the title bar with the back chevron and,
// while the player is in a clan, the clan's points on the right.
Item {
    id: root

    property string title: ""
    property string backgroundImage: "background_clans"
    property MainClanObservableObject mainClanModel: null
    property bool showBack: true
    property var customAction: null
    default property alias content: contentBox.data
    signal backRequested

    Rectangle {
        anchors.fill: parent
        color: AppColors.appBackground
    }
    MenuPicture {
        objectName: "clanBackground"
        anchors.fill: parent
        name: root.backgroundImage
        stretch: true
    }
    // A veil over the picture's floodlights, so the figures and labels laid over them still read.
    Rectangle {
        anchors.fill: parent
        color: "#4d000000"
    }

    MyCustomNavigationBar {
        id: bar
        objectName: "clanBar"
        z: 100
        width: root.width
        title: root.title
        showBack: root.showBack
        // The clan screens show no coins: in a clan its points stand at the right, outside one nothing.
        showCoins: false
        showPoints: root.mainClanModel !== null && root.mainClanModel.inClan
        points: root.mainClanModel && root.mainClanModel.clan ? root.mainClanModel.clan.clanPoints : 0
        customAction: root.customAction
        onBackRequested: root.backRequested()
    }

    Item {
        id: contentBox
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
