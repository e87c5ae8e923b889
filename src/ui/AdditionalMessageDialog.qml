import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// A message delivered with downloaded content: its picture and, with a link, a button that closes
// the dialog and asks the owner to open the link.
Item {
    id: root

    property bool isDisplayed: false
    property var imgData: undefined     // the picture's bytes
    property string link: ""
    signal dismissRequested
    signal linkRequested(string link)

    implicitWidth: 390
    implicitHeight: 400

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        ImageDataItem {
            Layout.fillWidth: true
            Layout.fillHeight: true
            imageData: root.imgData ?? new ArrayBuffer(0)
        }

        RowLayout {
            visible: root.link.length > 0
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 300
            Layout.margins: 10
            spacing: 10

            Item { Layout.fillWidth: true }
            StdButtonStyle {
                Layout.preferredWidth: 100
                Layout.maximumWidth: 100
                text: L10n.text("SHOW")
                onClicked: {
                    root.dismissRequested()
                    root.linkRequested(root.link)
                }
            }
            Item { Layout.fillWidth: true }
        }
    }
}
