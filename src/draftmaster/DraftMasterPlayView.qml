import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Draftmaster

// One ranked match, from the queue to the result: the wait for an opponent, the opponent-found
// dialog, the draft against the clock and the wait for the result. Leaving it ends the search and
// turns the idle timer back on; its delays end with it.
Item {
    id: root

    required property DraftMasterObservableData model
    property StackView navigation: root.StackView.view as StackView
    signal closeRequested

    objectName: "draftMasterPlayView"

    DraftMasterPlay {
        id: play
        model: root.model
    }

    Component.onCompleted: play.appear()
    Component.onDestruction: play.disappear()
    StackView.onDeactivated: play.disappear()

    StdNavigationBar {
        anchors.fill: parent
        visible: play.error !== "" || play.inProgress || play.screenNum === 0
        title: L10n.text("draft_master").toUpperCase()
        onBackRequested: root.closeRequested()

        MenuPicture {
            anchors.fill: parent
            name: "background_maziaje"
            stretch: true
        }
        InfoText {
            objectName: "errorText"
            anchors.fill: parent
            visible: play.error !== ""
            text: play.error
            size: root.height / 35
        }
        // The wait stands on a dark card: the wallpaper behind is light and the words white.
        Rectangle {
            objectName: "waitingPanel"
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: waiting.implicitHeight + 40
            radius: 12
            color: "#e61d2336"
            visible: play.error === "" && play.inProgress
            Column {
                id: waiting
                anchors.centerIn: parent
                width: parent.width
                spacing: 10
                ShadowText {
                    objectName: "waitingText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: L10n.text("waiting_for_opponent")
                    font: Fonts.dinRegular(15)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 2
                }
                ZorvActivityIndicatorView {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 50
                    height: 50
                }
            }
        }
        Loader {
            anchors.centerIn: parent
            width: root.width * 0.8
            height: width
            active: play.error === "" && !play.inProgress && play.screenNum === 0
            sourceComponent: DraftMasterStartDialogView {
                model: root.model
                Component.onCompleted: play.opponentShown()
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: play.error === "" && !play.inProgress && play.screenNum === 1
        sourceComponent: DraftMasterFieldView {
            model: root.model
            onDraftFinished: seconds => play.draftFinished(seconds)
            onBackRequested: root.closeRequested()
        }
    }
    Loader {
        anchors.fill: parent
        active: play.error === "" && !play.inProgress && play.screenNum === 2
        sourceComponent: DraftMasterScoreView {
            model: root.model
            maxSecondsWaiting: play.maxSecondsWaiting
            navigation: root.navigation
            onCloseRequested: root.closeRequested()
        }
    }
}
