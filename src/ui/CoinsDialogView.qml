import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// A question on the shared confirmation panel, answered by its one confirm button, 150 wide, that
// shows the coin amount ("FREE" for 0). The button runs the action once and then closes the dialog;
// a tap beside the panel closes it unanswered, as its frame does.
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

        Item { Layout.fillWidth: true }
        PillButton {
            id: confirm
            objectName: "coinsDialogConfirm"
            Layout.preferredWidth: 150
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
        Item { Layout.fillWidth: true }
    }
}
