import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// A confirmation: title, warning text, cancel and an OK button whose text is shown as given.
ColumnLayout {
    id: root

    property string title: ""
    property string description: ""
    property string okText: ""
    // What else goes with the action (an evolution under way on a card that leaves the club).
    property string note: ""

    signal dismiss
    signal ok

    width: 300
    spacing: 20

    Text {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 10
        text: root.title
        color: "white"
        font: Fonts.dinBold(27)
    }
    Text {
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.description
        color: Colors.fromHex("#d44833")
        font: Fonts.dinRegular(18)
    }
    Text {
        objectName: "warningNote"
        visible: root.note !== ""
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.note
        color: "white"
        font: Fonts.dinRegular(16)
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 10
        spacing: 10

        StdButtonStyle {
            text: L10n.text("cancel").toUpperCase()
            onClicked: root.dismiss()
        }
        StdButtonStyle {
            objectName: "warningOk"
            text: root.okText
            onClicked: root.ok()
        }
    }
}
