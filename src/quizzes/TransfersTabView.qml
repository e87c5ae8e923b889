import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Quizzes

// The footballers of a level, one page each, swiped in position order from the one tapped.
StdNavigationBar {
    id: root

    property StackView navigation: null
    property int level: 0
    property int currentIndex: 0

    showCoins: false
    objectName: "transfersTab"
    title: ""
    backgroundImage: "image://art/background_maziaje2"

    ListView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: 20
        currentIndex: root.currentIndex
        onCurrentIndexChanged: root.currentIndex = currentIndex
        Component.onCompleted: positionViewAtIndex(root.currentIndex, ListView.Beginning)
        delegate: TransfersOnePlayerView {
            required property int index
            width: pages.width
            height: pages.height
            navigation: root.navigation
            level: root.level
            logoNumber: index
        }
    }
}
