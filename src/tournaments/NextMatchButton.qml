import QtQuick
import Zorv.Ui

// The local player's coming match under the bracket: both names with their badges, "vs" between.
Item {
    id: root

    property var match: ({})

    objectName: "nextMatchButton"
    implicitHeight: 38

    Row {
        anchors.centerIn: parent
        height: root.height
        spacing: 10
        Row {
            height: parent.height
            spacing: 5
            Text {
                objectName: "nextName1"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width * 0.3)
                text: root.match.name1 || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "#ffffff"
                font: Fonts.dinRegular(Math.max(1, root.height * 0.55))
            }
            Image {
                height: parent.height
                width: height
                fillMode: Image.PreserveAspectFit
                source: root.match.flag1 ? "image://art/" + root.match.flag1 : ""
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "vs"
            color: "#ffffff"
            font: Fonts.dinRegular(Math.max(1, root.height * 0.55))
        }
        Row {
            height: parent.height
            spacing: 5
            Image {
                height: parent.height
                width: height
                fillMode: Image.PreserveAspectFit
                source: root.match.flag2 ? "image://art/" + root.match.flag2 : ""
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
            }
            Text {
                objectName: "nextName2"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width * 0.3)
                text: root.match.name2 || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "#ffffff"
                font: Fonts.dinRegular(Math.max(1, root.height * 0.55))
            }
        }
    }
}
