import QtQuick
import QtQuick.Layouts
import Zorv.Ui

// The one panel every question of the game is asked on: an opaque rounded card with a rim, the
// question, an optional coin amount (what the answer earns or costs) and a row of answers. Whatever
// frame shows it (centred, bottom sheet) and whatever lies under it, the question reads.
Rectangle {
    id: root

    // A title over the question; none is shown when empty.
    property string title: ""
    property string text: ""
    // A coin amount under the question; negative shows none.
    property var coins: -1
    default property alias answers: answerRow.data

    // A question is asked over the screen: what it covers waits for the answer.
    readonly property bool liesOver: true

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 2 * 18
    radius: ModalStyle.cardRadius * 1.5
    color: ModalStyle.cardColor
    border.color: "#4a4a5c"
    border.width: 1

    // A tap on the panel itself closes nothing.
    MouseArea {
        anchors.fill: parent
    }

    ColumnLayout {
        id: column

        x: 16
        y: 18
        width: root.width - 32
        spacing: 16

        DialogHeaderView {
            objectName: "confirmTitle"
            visible: root.title !== ""
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: column.width
            title: root.title
        }
        DialogDescView {
            objectName: "confirmText"
            Layout.fillWidth: true
            Layout.preferredWidth: column.width
            text: root.text
        }
        CoinAmountView {
            objectName: "confirmCoins"
            visible: Number(root.coins) >= 0
            Layout.alignment: Qt.AlignHCenter
            value: Math.max(0, Number(root.coins))
            fontSize: 22
        }
        RowLayout {
            id: answerRow
            Layout.fillWidth: true
            spacing: 10
        }
    }
}
