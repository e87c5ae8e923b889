import QtQuick
import Zorv.Ui

// Stand-in for the menus' quick menu until it lands: a row of items, each an icon (checked or
// not) over its text. items: [{text, checkedImage, uncheckedImage, checked}]
Rectangle {
    id: root

    property var items: []
    signal triggered(int index)

    width: parent ? parent.width : 390
    height: 80
    color: "#1f2a38"

    Row {
        anchors.fill: parent
        Repeater {
            model: root.items
            Item {
                id: item

                required property var modelData
                required property int index
                width: root.width / Math.max(1, root.items.length)
                height: root.height

                CardMark {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10
                    width: 34
                    height: 34
                    name: item.modelData.checked ? item.modelData.checkedImage : item.modelData.uncheckedImage
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 50
                    text: item.modelData.text
                    color: "white"
                    font: Fonts.dinRegular(14)
                }
                MouseArea {
                    objectName: "quickItem" + item.index
                    anchors.fill: parent
                    onClicked: root.triggered(item.index)
                }
            }
        }
    }
}
