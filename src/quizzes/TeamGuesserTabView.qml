import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Squad
import Zorv.Quizzes

// The ten teams of a level as pages to swipe through, starting on the team tapped in the list.
StdNavigationBar {
    id: root

    property TeamGuesserObservableObject teams: null
    property alias currentIndex: pages.currentIndex

    title: ""
    showCoins: false

    PitchBackground { anchors.fill: parent }

    SwipeView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        clip: true
        Repeater {
            model: root.teams ? root.teams.count : 0
            delegate: Loader {
                id: page
                required property int index
                // Only the page on show and its neighbours build their elevens.
                active: Math.abs(page.index - pages.currentIndex) <= 1
                sourceComponent: TeamGuesserView { teams: root.teams; row: page.index }
            }
        }
    }
}
