import QtQuick
import Zorv.Ui

// A simpler toast: the text on a light rounded card in the middle of its area, hiding itself 2 s
// after it appears.
Item {
    id: root

    property bool isShowing: false
    property string text: ""
    signal dismissRequested

    anchors.fill: parent
    z: 20

    onIsShowingChanged: isShowing ? hide.restart() : hide.stop()

    Timer {
        id: hide
        interval: 2000
        onTriggered: if (root.isShowing) root.dismissRequested()
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(root.width - 20, label.implicitWidth + 10)
        height: label.implicitHeight + 10
        radius: 20
        color: Qt.rgba(1, 1, 1, 0.7)
        opacity: root.isShowing ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: 250 } }

        Text {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 30)
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: "black"
            font: Fonts.dinRegular(17)
        }
    }
}
