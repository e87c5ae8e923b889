import QtQuick
import QtQuick.Templates as T
import Zorv.Ui
import Zorv.Matchview

// One goal place: the whole area takes the tap, flashes green while pressed and shows its number
// while the grid shows.
T.AbstractButton {
    id: root

    required property PenaltyObservableObject model
    property int num: 1
    property real textRatio: 1
    property bool atTop: false

    objectName: "goalPlace_" + num
    enabled: root.model.active
    onClicked: root.model.choosePlace(root.num)

    background: Rectangle {
        color: root.pressed ? Colors.fromHex("#08f35c") : Qt.rgba(1, 0, 0, 0.01)
    }
    contentItem: Item {
        Text {
            visible: root.model.showLines
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.atTop ? parent.height * 0.07 : (parent.height - height) / 2
            text: String(root.num)
            textFormat: Text.PlainText
            color: "black"
            font: Fonts.dinBold(Math.max(1, root.textRatio * root.height * 0.35))
        }
    }
}
