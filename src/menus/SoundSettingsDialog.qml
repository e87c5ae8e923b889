import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Audio

// The sound settings dialog of the others menu, drawn like every dialog of the bottom sheet: the
// kit's title line, the two volume rows and an OK button that asks the presenting menu to close
// it. `isDisplayed` is the menu's flag, bound and never written here: writing it would cut the
// binding, and the next opening's OK would close nothing.
Column {
    id: root

    property bool isDisplayed: true
    signal dismissRequested

    width: 390
    spacing: 10

    DialogHeaderView {
        objectName: "dialogHeader"
        anchors.horizontalCenter: parent.horizontalCenter
        isDisplayed: root.isDisplayed
        title: L10n.text("sound_settings")
    }

    SoundSettingsView {
        objectName: "soundSettingsView"
        anchors.horizontalCenter: parent.horizontalCenter
    }

    StdButtonStyle {
        objectName: "okButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        text: L10n.text("ok").toUpperCase()
        onClicked: root.dismissRequested()
    }
    Item { width: 1; height: 10 }
}
