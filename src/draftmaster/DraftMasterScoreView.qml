import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Draftmaster

// The wait for the opponent's squad, then the result card and, six seconds later, the result
// dialog. When the squad does not come in time the player may go back with one point.
Item {
    id: root

    required property DraftMasterObservableData model
    property int maxSecondsWaiting: 135
    property StackView navigation: null
    property bool showInfoDialog: false
    property bool timeIsUp: false
    property bool dialogWasShown: false
    signal closeRequested

    objectName: "draftMasterScoreView"

    Component.onCompleted: root.model.listenForOpponentSquad()

    Timer {
        interval: root.maxSecondsWaiting * 1000
        running: true
        onTriggered: root.timeIsUp = true
    }
    Timer {
        id: dialogDelay
        interval: 6000
        running: root.model.matchFinished && !root.dialogWasShown
        onTriggered: {
            root.showInfoDialog = true
            root.dialogWasShown = true
        }
    }

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("draft_master").toUpperCase()
        onBackRequested: root.closeRequested()

        MenuPicture {
            anchors.fill: parent
            name: "background_maziaje"
            stretch: true
        }
        // Built when the result is in, so its count-up starts from the result.
        Loader {
            objectName: "summaryCard"
            anchors.centerIn: parent
            active: root.model.matchFinished
            visible: active
            width: Math.min(parent.width * 0.95, parent.height * 0.8 * 0.95)
            height: width / 0.8
            sourceComponent: DraftMasterSummaryView {
                model: root.model
            }
        }
        // The wait stands on a dark card: the wallpaper behind is light and the words white.
        Rectangle {
            objectName: "waitingPanel"
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: waiting.implicitHeight + 40
            radius: 12
            color: "#e61d2336"
            visible: !root.model.matchFinished
            Column {
                id: waiting
                anchors.centerIn: parent
                width: parent.width
                spacing: 10
                ShadowText {
                    objectName: "scoreWaitingText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: L10n.text("waiting_for_opponent")
                    font: Fonts.dinRegular(15)
                }
                ZorvActivityIndicatorView {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 50
                    height: 50
                    visible: !root.timeIsUp
                }
                StdButtonTightStyle {
                    objectName: "goToMenuButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.timeIsUp
                    text: L10n.text("draftmaster_go_to_menu").toUpperCase()
                    onClicked: {
                        root.model.incrementPoints()
                        root.closeRequested()
                    }
                }
            }
        }
    }

    ModalBottomView {
        isPresented: root.showInfoDialog
        cancellable: true
        onDismissRequested: root.showInfoDialog = false
        DecisionDialogView {
            objectName: "resultDialog"
            width: root.width
            isDisplayed: root.showInfoDialog
            desciption: root.model.resultText + "\n" + root.model.pointsChangeText
            decisionText1: L10n.text("ok")
            decisionText2: L10n.text("draftmaster_squads")
            onAction1: root.showInfoDialog = false
            onAction2: {
                root.showInfoDialog = false
                if (root.navigation) root.navigation.push(squads, {})
            }
        }
    }

    Component {
        id: squads
        DrafTwoTabsView {
            squadBuilder1: root.model.squad1
            squadBuilder2: root.model.squad2
            onBackRequested: if (root.navigation) root.navigation.pop()
        }
    }
}
