import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// A title, a message and OK. With an action OK runs it (the dialog stays unless the action clears
// the flag); without one OK closes the dialog.
Item {
    id: root

    property bool isDisplayed: false
    property string title: ""
    property string desciption: ""
    property var action: null
    signal dismissRequested

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 20

    ShowingGate {
        id: gate
        isDisplayed: root.isDisplayed
    }

    ColumnLayout {
        id: column
        objectName: "dialogColumn"

        // A frame that spans the screen gives the dialog its whole width: the column stands in
        // the middle of it.
        x: Math.max(10, (root.width - width) / 2)
        y: 10
        width: 300
        spacing: 20

        DialogHeaderWithDescView {
            Layout.alignment: Qt.AlignHCenter
            isDisplayed: root.isDisplayed
            title: root.title
            text: root.desciption
        }

        RowLayout {
            Layout.preferredWidth: 300
            spacing: 10

            Item { Layout.fillWidth: true }
            StdButtonStyle {
                objectName: "infoDialogOk"
                Layout.preferredWidth: 100
                Layout.maximumWidth: 100
                text: L10n.text("OK")
                onClicked: {
                    if (!gate.pass()) return
                    // The property holds a callback; Qt 6.4's qmllint cannot tell a var from a method.
                    if (typeof root.action === "function") root.action() // qmllint disable type
                    else root.dismissRequested()
                }
            }
            Item { Layout.fillWidth: true }
        }
    }
}
