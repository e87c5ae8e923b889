import QtQuick
import Zorv.Base
import Zorv.Cloud

// Shown at start-up until the backend has answered the greeting once.
Rectangle {
    id: root

    // Emitted once, when an answer has arrived; the root view then shows the game.
    signal passed

    // The version sent to the backend; the application's own unless a test sets another.
    property alias versionName: check.versionName
    readonly property alias showError: check.showError
    readonly property alias isActive: check.isActive

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#123a46" }
        GradientStop { position: 1.0; color: "#050c0f" }
    }

    component DialogButton: Rectangle {
        id: button

        required property string key
        required property color fill

        signal clicked

        height: 44
        radius: 20
        color: buttonArea.pressed ? Qt.darker(button.fill, 1.3) : button.fill

        Text {
            anchors.centerIn: parent
            text: L10n.text(button.key).toUpperCase()
            color: "#ffffff"
            font.family: "DINPro-CondensedBold"
            font.pixelSize: 18
        }

        MouseArea {
            id: buttonArea

            anchors.fill: parent
            onClicked: button.clicked()
        }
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

        ConnectingIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50
            height: 50
            running: !check.showError
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("connecting_to_server")
            color: "#ffffff"
            font.family: "DINPro-CondensedBold"
            font.pixelSize: 20
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 2
            style: Text.Raised
            styleColor: "#000000"
        }
    }

    // The retry dialog: not closed by a tap beside it; either button greets again.
    Rectangle {
        id: dimming

        objectName: "errorDialog"
        anchors.fill: parent
        visible: check.showError
        color: "#99000000"
        z: 1000

        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 48
            height: dialogColumn.implicitHeight + 40
            radius: 10
            color: "#17262d"
            z: 1001

            Column {
                id: dialogColumn

                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 14

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: L10n.text("error").toUpperCase()
                    color: "#ffffff"
                    font.family: "DINPro-CondensedBold"
                    font.pixelSize: 24
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: L10n.text("Check internet connection and try again")
                    color: "#c8d6dc"
                    font.pixelSize: 17
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12

                    DialogButton {
                        objectName: "cancelButton"
                        key: "cancel"
                        width: (dialogColumn.width - 12) / 2
                        fill: "#33454d"
                        onClicked: check.retry()
                    }

                    DialogButton {
                        objectName: "retryButton"
                        key: "Try again"
                        width: (dialogColumn.width - 12) / 2
                        fill: "#1f8f6f"
                        onClicked: check.retry()
                    }
                }
            }
        }
    }
}
