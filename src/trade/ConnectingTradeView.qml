import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// The box shown while a trade is set up: the spinner, the latest progress line and a cancel
// button that leaves the trade.
ColumnLayout {
    id: root

    property string message: ""

    signal dismissRequested

    x: 10
    y: 10
    width: 300
    spacing: 20

    Item { Layout.preferredHeight: 5 }
    ZorvActivityIndicatorView {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 50
        Layout.preferredHeight: 50
    }
    Text {
        objectName: "connectingMessage"
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 300
        text: root.message
        textFormat: Text.PlainText
        color: "#ffffff"
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font: Fonts.dinRegular(15)
    }
    RowLayout {
        Layout.preferredWidth: 300
        spacing: 10
        Item { Layout.fillWidth: true }
        StdButtonStyle {
            objectName: "connectingCancel"
            Layout.preferredWidth: 100
            Layout.maximumWidth: 100
            text: L10n.text("cancel").toUpperCase()
            onClicked: root.dismissRequested()
        }
        Item { Layout.fillWidth: true }
    }
    // The frame sizes itself by its content's rectangle: keep the bottom padding inside it.
    Item { Layout.preferredHeight: 0 }
}
