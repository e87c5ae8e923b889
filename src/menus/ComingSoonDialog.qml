import QtQuick
import Zorv.Base
import Zorv.Ui

// Dialog content for a feature not in the game yet: its name and "coming soon".
Column {
    id: root

    property bool isDisplayed: false
    property string featureName: ""
    signal dismissRequested

    width: 390
    spacing: 12
    bottomPadding: 20

    DialogHeaderView {
        width: root.width
        isDisplayed: root.isDisplayed
        title: root.featureName.toUpperCase()
        onIsDisplayedChanged: if (!isDisplayed) root.dismissRequested()
    }
    Text {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: L10n.text("coming_soon")
        textFormat: Text.PlainText
        color: "white"
        font: Fonts.dinRegular(20)
    }
    StdButtonStyle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        text: L10n.text("OK")
        onClicked: root.dismissRequested()
    }
}
