import QtQuick
import QtQuick.Layouts
import Zorv.Ui

// A title, a message and one button whose text the caller chooses ("OK" when empty).
Item {
    id: root

    property bool isDisplayed: false
    property string title: ""
    property string desciption: ""
    property string buttonText: ""
    property var action: null
    signal dismissRequested

    implicitWidth: Math.max(column.implicitWidth, 120)
    implicitHeight: column.implicitHeight

    ShowingGate {
        id: gate
        isDisplayed: root.isDisplayed
    }

    ColumnLayout {
        id: column

        width: root.width
        spacing: 20

        DialogHeaderWithDescView {
            Layout.alignment: Qt.AlignHCenter
            isDisplayed: root.isDisplayed
            title: root.title
            text: root.desciption
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.bottomMargin: 10
            spacing: 10

            // At least 100 wide, and as wide as its words need within the dialog, so a long
            // caption ("REMOVE FROM MARKET") reads whole.
            StdButtonWideStyle {
                objectName: "infoDialogButton"
                hugLabel: true
                Layout.preferredWidth: Math.min(Math.max(100, implicitWidth), Math.max(100, root.width - 20))
                minimumScale: 0.6
                text: root.buttonText.length > 0 ? root.buttonText.toUpperCase() : "OK"
                onClicked: {
                    if (!gate.pass()) return
                    // The property holds a callback; Qt 6.4's qmllint cannot tell a var from a method.
                    if (typeof root.action === "function") root.action() // qmllint disable type
                    else root.dismissRequested()
                }
            }
        }
    }
}
