import QtQuick
import Zorv.Ui

// A dialog's title line: large white capitals.
Item {
    id: root

    property bool isDisplayed: true
    property string title: ""
    // The title's ink, for whoever checks it reads on what lies behind.
    readonly property alias color: label.color

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        anchors.centerIn: parent
        text: root.title.toUpperCase()
        textFormat: Text.PlainText
        color: AppColors.dialogWhite
        font: Fonts.dinBold(27)
    }
}
