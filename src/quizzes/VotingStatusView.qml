import QtQuick
import Zorv.Base
import Zorv.Ui

// The loading spinner, the error of the last load and the answer to the last action.
Item {
    id: root

    property var model: null

    implicitHeight: column.height

    Column {
        id: column
        width: root.width
        spacing: 4
        ZorvActivityIndicatorView {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            visible: root.model !== null && root.model.inProgress
        }
        ShadowText {
            objectName: "errorText"
            visible: root.model !== null && root.model.error.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model ? root.model.error : ""
            font: Fonts.dinRegular(16)
            color: "#ff8a80"
        }
        ShadowText {
            objectName: "messageText"
            visible: root.model !== null && root.model.message.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model ? root.model.message : ""
            font: Fonts.dinRegular(16)
            color: "#eede88"
            MouseArea { anchors.fill: parent; onClicked: root.model.clearMessage() }
        }
    }
}
