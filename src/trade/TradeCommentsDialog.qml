import QtQuick
import Zorv.Base
import Zorv.Ui

// The quick messages a trader can send: two columns of four. A tap reports its message and does
// nothing else; the owner sends it and closes the dialog.
Column {
    id: root

    // type: the quick message, 0..7, each with its text.
    property var textOf: type => ""

    signal commentChoosen(int type)

    objectName: "commentsDialog"
    spacing: 10

    Item { width: 1; height: 10 }
    Item {
        id: area
        width: root.width
        height: 210
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: area.width * 0.05
            leftPadding: area.width * 0.05
            rightPadding: area.width * 0.05
            Repeater {
                // Left: hello, don't have it, only the wish list, thanks; right: hurry up, more
                // cards, asking too much, more coins.
                model: [[0, 1, 2, 3], [4, 5, 6, 7]]
                Column {
                    required property var modelData
                    width: area.width * 0.425
                    spacing: 10
                    Repeater {
                        model: parent.modelData
                        StdButtonWideStyle {
                            required property int modelData
                            objectName: "comment" + modelData
                            width: parent.width
                            text: root.textOf(modelData)
                            minimumScale: 0.6
                            onClicked: root.commentChoosen(modelData)
                        }
                    }
                }
            }
        }
    }
}
