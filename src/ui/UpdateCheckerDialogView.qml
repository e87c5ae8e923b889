import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// The "about" dialog with a manual update check. checkRequested asks the owner to run the check;
// the owner answers with finish("upgrade" | "upToDate" | "error" | "cardsUpdating").
Item {
    id: root

    property bool isDisplayed: false
    property int inProgress: 0          // 0 not started, 1 running, 2 finished
    property string title: ""
    property string desciption: ""
    property string decisionText1: "Check for update"
    property string decisionText2: "OK"
    property bool newVersion: false
    property string storeLink: ""
    signal checkRequested
    signal dismissRequested

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 20

    function startCheck() {
        if (inProgress !== 0) return
        inProgress = 1
        checkRequested()
    }

    function finish(status) {
        if (inProgress !== 1) return
        inProgress = 2
        switch (status) {
        case "upgrade":
            desciption = L10n.text("new_version_desc")
            newVersion = true
            break
        case "upToDate":
            desciption = L10n.text("App is up to date")
            break
        case "cardsUpdating":
            desciption = L10n.text("New cards are updating")
            dismissRequested()
            break
        default:
            desciption = L10n.text("network_error")
            break
        }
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
            Layout.preferredHeight: 35
            spacing: 10

            Item {
                Layout.fillWidth: true
                visible: root.inProgress === 1
            }
            ZorvActivityIndicatorView {
                visible: root.inProgress === 1
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
            }
            Item {
                Layout.fillWidth: true
                visible: root.inProgress === 1
            }

            StdButtonStyle {
                visible: root.inProgress === 0
                text: root.decisionText1.toUpperCase()
                onClicked: root.startCheck()
            }
            StdButtonStyle {
                visible: root.inProgress !== 1 && root.newVersion
                text: L10n.text("open_store").toUpperCase()
                onClicked: if (root.storeLink.length > 0) Qt.openUrlExternally(root.storeLink)
            }
            StdButtonStyle {
                visible: root.inProgress !== 1
                text: root.decisionText2.toUpperCase()
                onClicked: root.dismissRequested()
            }
        }
    }
}
