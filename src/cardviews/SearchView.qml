import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui

// The card search field. It matches nothing itself: each change writes the folded text into the
// list's name filter (through `searched`) and the list refreshes.
Item {
    id: root

    property string searchText: ""
    property real fieldHeight: 30
    signal searched(string text)
    signal cleared

    implicitHeight: fieldHeight + 20

    function clear() {
        field.focus = false
        field.text = ""
        root.cleared()
    }

    Row {
        anchors.centerIn: parent
        height: root.fieldHeight
        spacing: 4

        Rectangle {
            id: capsule

            width: root.width - 20 - clearButton.width - 4
            height: root.fieldHeight
            radius: Math.min(20, height / 2)
            color: field.text.length > 0 ? "#08f35c" : "#393946"

            TextField {
                id: field

                objectName: "searchField"
                anchors.left: parent.left
                anchors.leftMargin: 6
                anchors.right: glass.left
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                placeholderText: L10n.text("search")
                placeholderTextColor: "#878f9b"
                color: "black"
                font: Fonts.dinRegular(15)
                background: null
                verticalAlignment: TextInput.AlignVCenter
                padding: 0
                onTextChanged: {
                    root.searchText = text
                    root.searched(text)
                }
            }
            Image {
                id: glass
                objectName: "searchGlass"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: field.text.length === 0
                height: parent.height * 0.6
                width: visible ? height : 0
                fillMode: Image.PreserveAspectFit
                source: "image://art/magnifyingglass?tint=878f9b"
            }
        }
        Item {
            id: clearButton

            width: root.fieldHeight
            height: root.fieldHeight
            visible: field.text.length > 0

            Image {
                objectName: "searchClearPicture"
                anchors.fill: parent
                anchors.margins: 8
                fillMode: Image.PreserveAspectFit
                source: "image://art/xmark?tint=878f9b"
            }
            MouseArea {
                objectName: "searchClear"
                anchors.fill: parent
                onClicked: root.clear()
            }
        }
    }
}
