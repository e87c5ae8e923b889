import QtQuick
import QtQuick.Controls
import Zorv.Ui

// The palette grid: `cols` squares a row, whole rows only. A tap reports the colour and closes.
Item {
    id: root

    property int cols: 7
    // "kit", or one of the avatar's palettes: "hair", "skin", "eye".
    property string palette: "kit"
    property int count: ColorsAdapter.count(palette)
    signal colorChosen(color chosen)
    signal closeRequested

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        Column {
            width: parent.width
            spacing: 5
            topPadding: 5
            Repeater {
                model: root.cols > 0 ? Math.floor(root.count / root.cols) : 0
                delegate: Row {
                    id: paletteRow
                    required property int index
                    readonly property real side: (root.width - 10 - (root.cols - 1) * 5) / root.cols
                    x: 5
                    spacing: 5
                    Repeater {
                        model: root.cols
                        delegate: Rectangle {
                            required property int index
                            readonly property int paletteIndex: paletteRow.index * root.cols + index
                            objectName: "paletteColor" + paletteIndex
                            width: paletteRow.side
                            height: paletteRow.side
                            color: ColorsAdapter.colorAt(paletteIndex, root.palette)
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    root.colorChosen(parent.color)
                                    root.closeRequested()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
