import QtQuick
import Zorv.Ui

// A dialog's title line: large white capitals.
Item {
    id: root

    property bool isDisplayed: true
    property string title: ""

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
