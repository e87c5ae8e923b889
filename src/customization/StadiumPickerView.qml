import QtQuick
import Zorv.Base
import Zorv.Ui

// One of the stadium's pickers (tifos, balls, grass patterns): every choice in a grid; a tap
// chooses and closes.
StdNavigationBar {
    id: root
    backgroundImage: "image://art/background_seasons"

    property var names: []
    property int cols: 3
    property real ratio: 1
    property bool grass: false
    signal chosen(int index)

    OmbrelGridView {
        objectName: "stadiumPickerGrid"
        anchors.fill: parent
        anchors.margins: 5
        cols: root.cols
        ratio: root.ratio
        items: root.names.map((name, index) => ({name: name, index: index}))
        viewBuilder: Component {
            Rectangle {
                property var cellItem
                objectName: "pickerCell" + (cellItem ? cellItem.index : -1)
                radius: 10
                color: "#7ea4a4a4"
                border.color: "black"
                clip: true
                Image {
                    anchors.centerIn: parent
                    visible: !root.grass && parent.cellItem && parent.cellItem.name !== "pustak"
                    width: parent.width * 0.8
                    height: parent.height * 0.8
                    source: visible ? "image://art/" + parent.cellItem.name : ""
                    sourceSize.width: Math.round(width * 2)
                    sourceSize.height: Math.round(height * 2)
                    fillMode: Image.PreserveAspectFit
                }
                GrassPatternCellView {
                    anchors.fill: parent
                    visible: root.grass
                    pattern: parent.cellItem ? parent.cellItem.name : ""
                }
            }
        }
        onClicked: item => root.chosen(item.index)
    }
}
