import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui

// The search field of the challenge list: a rounded field, green while it holds text, and a
// clear button.
Row {
    id: root

    property real fieldHeight: 30
    property real fieldWidth: 200
    readonly property alias searchText: field.text

    signal textChange(string text)
    signal textClear

    padding: 10
    spacing: 6

    TextField {
        id: field

        objectName: "sbcSearchField"
        width: root.fieldWidth
        height: root.fieldHeight
        placeholderText: L10n.text("search")
        // The control's own placeholder ink is near-black: on the empty field's dark grey it vanished.
        placeholderTextColor: Colors.fromHex("#878f9b")
        color: "black"
        font: Fonts.dinRegular(15)
        leftPadding: 12
        rightPadding: 30
        background: Rectangle {
            radius: 20
            color: field.text.length === 0 ? Colors.fromHex("#393946") : Colors.fromHex("#08f35c")
        }
        onTextChanged: root.textChange(text)

        // The magnifying glass at the field's end, while nothing is typed.
        Image {
            objectName: "sbcSearchGlass"
            visible: field.text.length === 0
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            fillMode: Image.PreserveAspectFit
            source: "image://art/magnifyingglass?tint=878f9b"
        }
    }

    Image {
        objectName: "searchClearPicture"
        visible: field.text.length > 0
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        fillMode: Image.PreserveAspectFit
        source: "image://art/xmark?tint=878f9b"

        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            onClicked: {
                field.text = "";
                field.focus = false;
                root.textClear();
            }
        }
    }
}
