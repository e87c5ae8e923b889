import QtQuick
import QtQuick.Layouts
import Zorv.Ui

// A question with one confirm button showing a coin amount ("FREE" for 0). The button runs the
// action once and then closes the dialog.
Item {
    id: root

    property bool isDisplayed: false
    property string title: ""          // not shown
    property string desciption: ""
    property var coins: 0
    signal action
    signal dismissRequested

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 20

    ShowingGate {
        id: gate
        isDisplayed: root.isDisplayed
    }

    ColumnLayout {
        id: column

        x: 10
        y: 10
        width: 300
        spacing: 20

        DialogDescView {
            Layout.preferredWidth: 300
            isDisplayed: root.isDisplayed
            text: root.desciption
        }

        RowLayout {
            Layout.preferredWidth: 300
            spacing: 10

            Item { Layout.fillWidth: true }
            PillButton {
                id: confirm
                maxWidth: 150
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
}
