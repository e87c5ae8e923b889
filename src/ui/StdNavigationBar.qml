import QtQuick
import Zorv.Ui

// Wraps a whole screen: the top bar (chevron and coins shown) above the content, over a
// background picture that fills the screen.
Item {
    id: root

    property string title: ""
    property string backgroundImage: ""   // an image URL; empty: the app background colour
    property bool showCoins: true
    // The light wallpapers (the weekend league's, the market's) take dark bar words: white ones
    // vanish there.
    readonly property bool lightPicture: root.backgroundImage === "image://art/maziaje2"
                                         || root.backgroundImage === "image://art/background_maziaje"
    property color titleColor: lightPicture ? "#1c2430" : AppColors.whiteTextColor
    // A screen with nowhere to go back to (the first run) hides the chevron rather than showing
    // one that does nothing.
    property bool showBack: true
    // The bar's points mode: these points in the coins' place.
    property bool showPoints: false
    property real points: 0
    // False inside another screen's frame: no bar and no background, the content fills the item.
    property bool framed: true
    default property alias content: contentBox.data
    signal backRequested

    Rectangle {
        anchors.fill: parent
        visible: root.framed
        color: AppColors.appBackground
    }

    Image {
        objectName: "screenBackground"
        anchors.fill: parent
        visible: root.framed && root.backgroundImage.length > 0
        source: root.backgroundImage
        fillMode: Image.PreserveAspectCrop
    }

    MyCustomNavigationBar {
        id: bar
        z: 100
        visible: root.framed
        width: root.width
        title: root.title
        titleColor: root.titleColor
        showBack: root.showBack
        showCoins: root.showCoins
        showPoints: root.showPoints
        points: root.points
        onBackRequested: root.backRequested()
    }

    Item {
        id: contentBox
        anchors.top: root.framed ? bar.bottom : root.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
