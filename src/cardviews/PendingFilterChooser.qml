import QtQuick
import Zorv.Base
import Zorv.Ui

// Stand-in for the club inventory's filter choosers until its filter panel replaces it: the
// choices of the open chooser as a list; a tap writes the choice into the filter state.
Rectangle {
    id: root

    property string which: "none"
    property var choices: []
    signal chosen(var value)

    color: "#141b25"

    Text {
        id: title
        x: 12
        y: 8
        text: L10n.text("choose_" + root.which)
        color: "white"
        font: Fonts.dinBold(18)
    }

    ListView {
        id: list

        objectName: "chooserList"
        anchors.top: title.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: root.choices
        cacheBuffer: 400
        delegate: Rectangle {
            id: row

            required property var modelData
            required property int index
            width: list.width
            height: 44
            color: index % 2 === 0 ? "#1b2431" : "#172029"

            Image {
                id: picture
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: row.modelData.image ? 32 : 0
                height: 32
                source: row.modelData.image ? row.modelData.image : ""
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(64, 64)
                asynchronous: true
            }
            Text {
                anchors.left: picture.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.label
                color: "white"
                elide: Text.ElideRight
                font: Fonts.dinRegular(16)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.chosen(row.modelData.value)
            }
        }
    }
}
