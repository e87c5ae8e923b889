pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// Giving pro points to the clan: eight digit wheels (grouped 2, 3, 3) make the amount.
Column {
    id: root

    property ClanActions actions: null
    property real maxPoints: 0
    property var numbers: [0, 0, 0, 0, 0, 0, 0, 0]
    property bool sent: false
    readonly property bool busy: root.actions !== null && root.actions.inProgress
    signal dismissRequested

    function setDigit(wheel, row) {
        // The wheel's own move comes back through its binding: the same row changes nothing.
        if (root.numbers[wheel] === row) return
        const n = root.numbers.slice()
        n[wheel] = row
        root.numbers = n
    }

    objectName: "donateClanPointsDialog"
    spacing: 10
    bottomPadding: 10

    Connections {
        target: root.actions
        function onFinished() {
            if (!root.sent) return
            root.sent = false
            root.dismissRequested()
        }
    }

    Item { width: 1; height: 10 }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: L10n.format("donate_points_amount", [root.maxPoints])
        textFormat: Text.PlainText
        font: Fonts.dinRegular(20)
        color: "#ffffff"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 150
        clip: true
        Repeater {
            model: 8
            delegate: Row {
                id: wheelCell
                required property int index
                // A wheel turns by a drag, by a tap on the digit above or below, and by the mouse wheel.
                DigitWheel {
                    objectName: "digitWheel_" + wheelCell.index
                    width: 34
                    height: 150
                    interactive: !root.busy
                    currentIndex: root.numbers[wheelCell.index]
                    onCurrentIndexChanged: root.setDigit(wheelCell.index, currentIndex)
                    onRowChosen: row => root.setDigit(wheelCell.index, row)
                }
                Text {
                    visible: wheelCell.index === 1 || wheelCell.index === 4
                    anchors.verticalCenter: parent.verticalCenter
                    text: ","
                    font: Fonts.dinRegular(20)
                    color: "#ffffff"
                }
            }
        }
    }
    ZorvActivityIndicatorView {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 35
        height: 35
        visible: root.busy
    }
    Row {
        visible: !root.busy
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        StdButtonStyle {
            width: 100
            text: L10n.text("cancel").toUpperCase()
            onClicked: root.dismissRequested()
        }
        StdButtonStyle {
            objectName: "donateButton"
            width: 100
            text: L10n.text("donate_points").toUpperCase()
            onClicked: {
                root.sent = true
                root.actions.donate(ClanWheels.amount(root.numbers))
            }
        }
    }
}
