import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Draftmaster

// The ranked draft's entry: checks Game Center, signs in to the mode's backend and shows a loading
// or error page until that is done, then the home screen. Coming back to it restarts the ladder
// once the top division has been claimed.
Item {
    id: root

    property DraftMasterObservableData model: DraftMasterObservableData {}
    property bool inProgress: true
    property string error: ""
    property string message: L10n.text("waiting")
    property StackView navigation: root.StackView.view as StackView

    objectName: "draftMasterView"

    function appeared() {
        if (root.inProgress) {
            if (!root.model.playerIdentified()) {
                root.model.presentGameCenterSignIn()
                root.inProgress = false
                root.error = L10n.text("not_logged_game_center")
                return
            }
            root.model.signIn()
        } else {
            root.model.initDivisionIfNeeded()
        }
    }

    Component.onCompleted: appeared()
    StackView.onActivated: if (!root.inProgress) root.model.initDivisionIfNeeded()

    Connections {
        target: root.model
        function onSignedIn(success) {
            if (success) root.inProgress = false
            else root.error = L10n.text("network_error")
        }
    }

    StdNavigationBar {
        anchors.fill: parent
        visible: root.error !== "" || root.inProgress
        title: L10n.text("draft_master").toUpperCase()
        onBackRequested: if (root.navigation) root.navigation.pop()

        MenuPicture {
            anchors.fill: parent
            name: "tlotest"
            stretch: true
        }
        InfoText {
            objectName: "errorText"
            anchors.fill: parent
            visible: root.error !== ""
            text: root.error
            size: root.height / 35
        }
        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 10
            visible: root.error === ""
            ZorvActivityIndicatorView {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 50
                height: 50
            }
            ShadowText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.message
                font: Fonts.dinRegular(15)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 2
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.error === "" && !root.inProgress
        sourceComponent: DraftMasterInnerView {
            model: root.model
            navigation: root.navigation
            onBackRequested: if (root.navigation) root.navigation.pop()
        }
    }
}
