import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui

// The search box of the team guesser: a text field and up to ten matching nations or clubs; a tap
// on a row hands the row's id back and empties the text.
Column {
    id: root

    property var searchFunction: null   // function(text) -> [{id, name, image}]
    property real fieldHeight: 30
    // The property holds a callback; Qt 6.4's qmllint cannot tell a var from a method.
    readonly property var results: searchFunction && field.text.length > 0 ? searchFunction(field.text) : [] // qmllint disable type
    signal itemChosen(int id)

    function type(text) { field.text = text }
    // A row's tap, run here rather than in the row: emptying the text empties the results, which
    // destroys the row (and the context its handler runs in), so the id is handed back first and
    // the text emptied last.
    function choose(id) {
        root.itemChosen(id)
        field.text = ""
    }

    spacing: 4

    Rectangle {
        width: root.width
        height: root.fieldHeight + 16
        radius: 20
        color: field.text.length > 0 ? "#08f35c" : "#393946"
        TextField {
            id: field
            objectName: "searchField"
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 36
            placeholderText: L10n.text("search")
            placeholderTextColor: "#c9ced6"
            font: Fonts.dinRegular(15)
            color: "#000000"
            background: null
            verticalAlignment: TextInput.AlignVCenter
            inputMethodHints: Qt.ImhNoPredictiveText
        }
        Image {
            objectName: "searchGlass"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            height: root.fieldHeight * 0.8
            width: height
            sourceSize.width: 2 * width
            sourceSize.height: 2 * height
            fillMode: Image.PreserveAspectFit
            source: "image://art/magnifyingglass?tint=878f9b"
        }
    }

    Repeater {
        objectName: "searchResults"
        model: root.results
        delegate: Rectangle {
            id: resultRow
            required property var modelData
            objectName: "result" + modelData.id
            width: root.width
            height: 50
            color: "#ffffff"
            Row {
                anchors.fill: parent
                anchors.margins: 2
                spacing: 8
                Image {
                    width: 46
                    height: 46
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: 92
                    sourceSize.height: 92
                    source: "image://art/" + resultRow.modelData.image
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 60
                    text: resultRow.modelData.name
                    font: Fonts.dinRegular(20)
                    color: "#000000"
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                color: "#878f9b"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.choose(resultRow.modelData.id)
            }
        }
    }
}
