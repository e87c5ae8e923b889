import QtQuick
import Zorv.Ui

// A title line above a body paragraph.
Column {
    id: root

    property bool isDisplayed: true
    property string title: ""
    property string text: ""

    spacing: 8

    DialogHeaderView {
        anchors.horizontalCenter: parent.horizontalCenter
        isDisplayed: root.isDisplayed
        title: root.title
    }

    DialogDescView {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.text
    }
}
