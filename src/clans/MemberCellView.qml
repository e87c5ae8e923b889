import QtQuick
import Zorv.Ui
import Zorv.Clans

// One member in the list: activity dot, name and role, results and donations, pro overall.
Rectangle {
    id: root

    property string lgn: ""
    property string roleName: ""
    property string dotColor: "#24aa23"
    property string results: ""
    property real donated: 0
    property real ovr: 45
    property bool isMe: false
    signal tapped

    radius: 8
    color: root.isMe ? "#33507a" : "#22344a"

    Row {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 10

        Rectangle {
            objectName: "activityDot"
            anchors.verticalCenter: parent.verticalCenter
            width: root.height * 0.2
            height: width
            radius: width / 2
            color: root.dotColor
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width * 0.4
            Text {
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.lgn
                color: "white"
                font: Fonts.dinRegular(18)
            }
            Text {
                text: root.roleName.toUpperCase()
                color: "#c9d6e3"
                font: Fonts.dinRegular(13)
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width * 0.3
            Text {
                text: root.results
                color: "white"
                font: Fonts.dinRegular(15)
            }
            ClanPointsView {
                points: root.donated
                fontSize: 15
                height: 18
            }
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: root.height * 0.7
            height: root.height * 0.8
            radius: 4
            color: "#7a5cc9"
            ShadowText {
                anchors.centerIn: parent
                text: Number(root.ovr).toFixed(0)
                font: Fonts.dinBold(18)
                color: "white"
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
