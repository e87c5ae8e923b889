import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Draft

// The box shown while an online draft match is searched, with its cancel button.
Rectangle {
    id: root

    property string message: ""
    signal dismissRequested

    width: 300
    height: column.implicitHeight + 32
    radius: 16
    color: "#1c2326"
    border.color: "#3a434b"

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 12
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 60
            height: 60
            source: "image://art/draft2"
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        ZorvActivityIndicatorView {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50
            height: 50
        }
        Text {
            objectName: "message"
            width: 260
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.message
            textFormat: Text.PlainText
            font: Fonts.dinRegular(15)
            color: "#ffffff"
        }
        StdButtonTightStyle {
            objectName: "cancelButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            hugLabel: false
            text: L10n.text("cancel")
            onClicked: root.dismissRequested()
        }
    }
}
