import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Quizzes

// The 30 logos of a level as pages to swipe through, starting on the logo tapped in the list; the
// hint balance sits under the bar, at its right end.
StdNavigationBar {
    id: root

    property LogoListObservableObject logos: null
    property alias currentIndex: pages.currentIndex

    title: ""
    showCoins: false
    backgroundImage: "image://art/tlotest"

    // The balance at the right end of its row, the default padding on both sides.
    HintsView {
        id: balance
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        y: 8
        hints: root.logos ? root.logos.hints : 0
    }

    SwipeView {
        id: pages
        objectName: "pages"
        anchors.top: balance.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        Repeater {
            model: root.logos ? root.logos.count : 0
            delegate: Loader {
                id: page
                required property int index
                // Only the page on show and its neighbours are built.
                active: Math.abs(page.index - pages.currentIndex) <= 1
                sourceComponent: LogoOneLogoView { logos: root.logos; row: page.index }
            }
        }
    }
}
