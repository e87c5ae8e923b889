import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// Waiting for a friendly opponent: the spinner, the message and a cancel button.
ColumnLayout {
    id: root

    property string message: ""

    signal dismissRequested

    width: 300
    spacing: 20

    ZorvActivityIndicatorView {
        objectName: "connectingSpinner"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 50
        Layout.preferredHeight: 50
    }
    Text {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 300
        text: root.message
        color: "#ffffff"
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font: Fonts.dinRegular(15)
    }
    StdButtonStyle {
        objectName: "connectingCancel"
        Layout.alignment: Qt.AlignHCenter
        // A pill fills its row unless told not to: these stand 100 points wide.
        Layout.fillWidth: false
        Layout.preferredWidth: 100
        text: L10n.text("cancel").toUpperCase()
        onClicked: root.dismissRequested()
    }
}
