import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// Tells the player that the downloaded content needs a newer app: a store button that leaves the
// dialog open, and OK.
Item {
    id: root

    property bool isDisplayed: false
    property string storeLink: ""
    signal storeRequested
    signal dismissRequested

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 10

    ColumnLayout {
        id: column
        width: root.width
        spacing: 10

        DialogHeaderWithDescView {
            Layout.alignment: Qt.AlignHCenter
            isDisplayed: root.isDisplayed
            title: L10n.text("new_version")
            text: L10n.text("new_version_desc")
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 320
            Layout.preferredWidth: 320
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            spacing: 10

            StdButtonStyle {
                text: L10n.text("open_store").toUpperCase()
                onClicked: {
                    if (root.storeLink.length > 0) Qt.openUrlExternally(root.storeLink)
                    root.storeRequested()
                }
            }
            StdButtonStyle {
                text: "OK"
                onClicked: root.dismissRequested()
            }
        }
    }
}
