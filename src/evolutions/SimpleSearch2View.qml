import QtQuick
import Zorv.Base
import Zorv.Ui

// The evolution screens' search field: shows the text it is bound to, tells every edit through
// textChange and, from the clear button it shows while it holds text, asks to be emptied through
// textClear.
KitTextField {
    id: root

    property string searchText: ""
    signal textChange(string text)
    signal textClear

    topPadding: 4
    bottomPadding: 4
    leftPadding: 10
    rightPadding: clear.width + 6
    placeholderText: L10n.text("evo_search")
    fontSize: 14
    text: root.searchText
    onTextEdited: root.textChange(text)

    Image {
        id: clear

        objectName: "searchClear"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: root.text.length > 0
        width: 14
        height: 14
        fillMode: Image.PreserveAspectFit
        source: "image://art/xmark?tint=878f9b"
        TapHandler {
            onTapped: root.textClear()
        }
    }
}
