import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// A question on the shared confirmation panel, answered "No" or by the confirm button that shows
// the coin amount ("FREE" for 0). The confirm button runs the action once and then closes the
// dialog; "No" only closes it.
Item {
    id: root

    property bool isDisplayed: false
    property string title: ""          // not shown
    property string desciption: ""
    property var coins: 0
    signal action
    signal dismissRequested

    implicitWidth: 320
    implicitHeight: panel.implicitHeight

    ShowingGate {
        id: gate
        isDisplayed: root.isDisplayed
    }

    ConfirmPanel {
        id: panel

        width: root.width
        height: implicitHeight
        text: root.desciption

        StdButtonStyle {
            objectName: "coinsDialogNo"
            text: L10n.text("no").toUpperCase()
            onClicked: root.dismissRequested()
        }
        PillButton {
            id: confirm
            objectName: "coinsDialogConfirm"
            maxWidth: 300
            implicitHeight: 35
            contentItem: Item {
                CoinAmountView {
                    anchors.centerIn: parent
                    value: root.coins
                    fontSize: 20
                    paddingTopBottom: 5
                    color: Colors.fromHex("#ffffff")
                }
            }
            onClicked: {
                if (!gate.pass()) return
                root.action()
                root.dismissRequested()
            }
        }
    }
}
