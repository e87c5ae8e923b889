import QtQuick
import Zorv.Base

// The sound settings dialog of the others menu: a title, the two volume rows and an OK button that
// asks the presenting menu to close it. `isDisplayed` is the menu's flag, bound and never written
// here: writing it would cut the binding, and the next opening's OK would close nothing.
Item {
    id: root

    property bool isDisplayed: true
    signal dismissRequested

    implicitWidth: panel.width
    implicitHeight: panel.height

    Rectangle {
        anchors.fill: parent
        color: "#99000000"
    }

    Rectangle {
        id: panel

        anchors.centerIn: parent
        width: content.width
        height: content.height
        radius: 12
        color: "#15262d"
        border.color: "#08f35c"
        border.width: 1

        Column {
            id: content

            spacing: 10

            Rectangle {
                objectName: "dialogHeader"
                width: settings.width + 30
                height: 44
                radius: 12
                color: "#0e1b20"

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 12
                    color: parent.color
                }
                Text {
                    anchors.centerIn: parent
                    text: L10n.text("sound_settings")
                    color: "#ffffff"
                    font.family: "DINPro-CondensedBold"
                    font.pixelSize: 22
                    font.capitalization: Font.AllUppercase
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: "#08f35c"
                }
            }

            SoundSettingsView {
                id: settings
                anchors.horizontalCenter: parent.horizontalCenter
            }

            Item {
                width: parent.width
                height: okButton.height + 10

                Rectangle {
                    id: okButton

                    objectName: "okButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 100
                    height: 40
                    radius: 8
                    color: okArea.pressed ? "#06b845" : "#08f35c"

                    Text {
                        anchors.centerIn: parent
                        text: L10n.text("ok").toUpperCase()
                        color: "#0b171c"
                        font.family: "DINPro-CondensedBold"
                        font.pixelSize: 20
                    }
                    MouseArea {
                        id: okArea
                        anchors.fill: parent
                        onClicked: root.dismissRequested()
                    }
                }
            }
        }
    }
}
