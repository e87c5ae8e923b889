import QtQuick
import QtQuick.Layouts
import Zorv.Base
import Zorv.Ui

// The entry rules before a search: each with its tick, then "cancel" and OK (or "play").
Column {
    id: root

    property var items: []
    property string okText: "OK"
    signal actionDismiss
    signal actionOk

    spacing: 10
    padding: 12

    Repeater {
        model: root.items
        delegate: Row {
            id: line
            required property var modelData
            required property int index
            objectName: "requirement_" + index
            spacing: 8
            Rectangle {
                width: 14
                height: 14
                radius: 7
                anchors.verticalCenter: parent.verticalCenter
                color: line.modelData.finished ? "#5fd068" : "#ff6b5b"
            }
            Text {
                width: root.width - 46
                wrapMode: Text.WordWrap
                text: line.modelData.description
                color: "white"
                font: Fonts.dinRegular(16)
            }
        }
    }
    RowLayout {
        width: root.width - 24
        spacing: 10
        StdButtonStyle {
            objectName: "requirementsCancel"
            text: L10n.upper("cancel")
            onClicked: root.actionDismiss()
        }
        StdButtonStyle {
            objectName: "requirementsOk"
            text: root.okText
            onClicked: root.actionOk()
        }
    }
}
