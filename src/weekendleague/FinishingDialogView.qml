import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// While the finish request runs: a spinner, the message and "cancel".
Column {
    id: root

    property string message: ""
    signal actionDismiss

    width: 300
    spacing: 10
    padding: 10

    ZorvActivityIndicatorView {
        objectName: "finishingSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 50
        height: 50
    }
    Text {
        width: root.width - 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.message
        color: "#ffffff"
        font: Fonts.dinRegular(15)
    }
    RowLayout {
        width: root.width - 20
        StdButtonStyle {
            objectName: "finishingCancel"
            Layout.maximumWidth: 100
            Layout.alignment: Qt.AlignHCenter
            text: L10n.upper("cancel")
            onClicked: root.actionDismiss()
        }
    }
}
