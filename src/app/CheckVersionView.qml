import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cloud

// Shown at start-up until the backend has answered the greeting once: the spinner and its words
// over the game's dark wallpaper, and the kit's two-answer dialog when the greeting failed.
Rectangle {
    id: root

    // Emitted once, when an answer has arrived; the root view then shows the game.
    signal passed

    // The version sent to the backend; the application's own unless a test sets another.
    property alias versionName: check.versionName
    readonly property alias showError: check.showError
    readonly property alias isActive: check.isActive

    color: AppColors.appBackground

    Image {
        objectName: "screenBackground"
        anchors.fill: parent
        source: "image://art/tlotest"
        fillMode: Image.Stretch
    }

    VersionCheckObservable {
        id: check

        onPassed: root.passed()
    }

    Component.onCompleted: check.start()

    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 12

        ZorvActivityIndicatorView {
            objectName: "connectingIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50
            height: 50
            visible: !check.showError
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("connecting_to_server")
            textFormat: Text.PlainText
            color: "#ffffff"
            font: Fonts.dinBold(20)
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 2
        }
    }

    // The retry dialog: not closed by a tap beside it; either answer greets again.
    ModalView {
        isPresented: check.showError
        cancellable: false

        DecisionDialogView {
            objectName: "errorDialog"
            visible: check.showError
            isDisplayed: check.showError
            title: L10n.text("error")
            desciption: L10n.text("Check internet connection and try again")
            decisionText1: L10n.text("cancel")
            decisionText2: L10n.text("Try again")
            onAction1: check.retry()
            onAction2: check.retry()
        }
    }
}
