import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// The waiting popup of a search: the progress text and "cancel".
Column {
    id: root

    property string message: ""
    signal actionDismiss

    spacing: 12
    padding: 12

    ZorvActivityIndicatorView {
        objectName: "connectingSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 50
        height: 50
    }
    Text {
        objectName: "connectingMessage"
        width: root.width - 24
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.message
        color: "white"
        font: Fonts.dinRegular(17)
    }
    RowLayout {
        width: root.width - 24
        StdButtonStyle {
            objectName: "connectingCancel"
            Layout.alignment: Qt.AlignHCenter
            text: L10n.upper("cancel")
            onClicked: root.actionDismiss()
        }
    }
}
