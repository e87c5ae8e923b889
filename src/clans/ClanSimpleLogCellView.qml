import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// A clan event (a join, a donation, a role change, ...) as one centred label with its time. The
// names in it are other players', so the label is plain text.
Item {
    id: root

    property var line: ({})

    height: 40

    Rectangle {
        objectName: "eventLabel"
        anchors.centerIn: parent
        width: Math.min(root.width, label.implicitWidth + time.implicitWidth + 20)
        height: 30
        radius: 15
        color: "#80a4a4a4"
        border.color: "black"
        border.width: 1
        Row {
            anchors.centerIn: parent
            spacing: 5
            ShadowText {
                id: label
                objectName: "eventText"
                width: Math.min(implicitWidth, root.width - time.width - 25)
                text: root.line.text || ""
                font: Fonts.dinRegular(15)
                // A long line (two long names) shrinks to half size before it loses its end; one
                // longer still ends in an ellipsis inside the label.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                elide: Text.ElideRight
                readonly property bool mayElide: true
            }
            ShadowText {
                id: time
                text: root.line.timeText || ""
                font: Fonts.dinRegular(15)
            }
        }
    }
}
