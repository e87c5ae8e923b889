import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Ui

// One opening sequence: the walkout of the best card, ended by a tap once it may end, then the
// opened-pack screen; further packs start a new walkout in place.
Item {
    id: root

    required property var session
    signal closeRequested

    property bool showNextStarterButton: false

    // An achievement the opening earned (a 90+ card) waits for the walkout to reveal the card.
    readonly property bool holdingAchievements: root.session.duringWalkout
    onHoldingAchievementsChanged: OnTheFlyObservable.holdAchievements(root.holdingAchievements)
    Component.onCompleted: OnTheFlyObservable.holdAchievements(root.holdingAchievements)
    Component.onDestruction: OnTheFlyObservable.holdAchievements(false)

    Loader {
        id: walkoutLoader
        anchors.fill: parent
        active: root.session.duringWalkout
        // Reactivated for every opening, so each pack gets a new walkout.
        sourceComponent: walkoutComponent
    }

    Component {
        id: walkoutComponent

        Item {
            WalkoutView {
                anchors.fill: parent
                card: root.session.walkoutCard
                secondCard: root.session.secondWalkoutCard
                showSkip: !root.session.starter
                onCompleted: root.session.canTap = true
            }
            MouseArea {
                objectName: "walkoutTapArea"
                anchors.fill: parent
                z: -1
                onClicked: root.session.tap()
            }
            // The starter flow offers it 5 s after the walkout appeared; every other opening once
            // the walkout has ended (its card built up, or skipped), so a skipped walkout does not
            // stand waiting for a tap the player is not told of.
            StdButtonStyle {
                objectName: "walkoutNextButton"
                visible: root.session.starter ? root.showNextStarterButton : root.session.canTap
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 10
                text: L10n.text("next").toUpperCase()
                onClicked: root.session.tap()
            }
            Timer {
                running: root.session.starter
                interval: 5000
                onTriggered: root.showNextStarterButton = true
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: !root.session.duringWalkout
        sourceComponent: ShowPackView {
            session: root.session
            onCloseRequested: root.closeRequested()
        }
    }
}
