import QtQuick
import Zorv.Ui

// The final across the middle of the bracket: each finalist's name and badge beside the centre
// circle, the scores at the outer ends once played (the winner's white, the loser's black), "vs"
// between them while both are known.
Item {
    id: root

    property var match: ({})
    readonly property real textSize: Math.max(1, root.height * 0.0355)
    readonly property bool scoreShown: !!root.match.scoreVisible

    objectName: "finalMatch"

    Row {
        id: left
        anchors.right: parent.horizontalCenter
        anchors.rightMargin: root.width * 0.065
        anchors.verticalCenter: parent.verticalCenter
        width: root.width * 0.435 - anchors.rightMargin
        layoutDirection: Qt.RightToLeft
        spacing: 4
        Image {
            objectName: "finalBadge1"
            height: root.height * 0.05
            width: height
            visible: !!root.match.visible1
            fillMode: Image.PreserveAspectFit
            source: root.match.visible1 && root.match.flag1 ? "image://art/" + root.match.flag1 : ""
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        Text {
            objectName: "finalName1"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, left.width * 0.7)
            visible: !!root.match.visible1
            text: root.match.name1 || ""
            textFormat: Text.PlainText
            color: "#ffffff"
            font: Fonts.dinRegular(root.textSize)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, root.textSize * 0.1)
        }
        Text {
            objectName: "finalGoals1"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.scoreShown
            text: String(root.match.goals1 || 0)
            color: root.match.win1 ? "#ffffff" : "black"
            font: Fonts.dinRegular(root.textSize)
        }
    }
    Row {
        id: right
        anchors.left: parent.horizontalCenter
        anchors.leftMargin: root.width * 0.065
        anchors.verticalCenter: parent.verticalCenter
        width: root.width * 0.435 - anchors.leftMargin
        spacing: 4
        Image {
            objectName: "finalBadge2"
            height: root.height * 0.05
            width: height
            visible: !!root.match.visible2
            fillMode: Image.PreserveAspectFit
            source: root.match.visible2 && root.match.flag2 ? "image://art/" + root.match.flag2 : ""
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        Text {
            objectName: "finalName2"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, right.width * 0.7)
            visible: !!root.match.visible2
            text: root.match.name2 || ""
            textFormat: Text.PlainText
            color: "#ffffff"
            font: Fonts.dinRegular(root.textSize)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, root.textSize * 0.1)
        }
        Text {
            objectName: "finalGoals2"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.scoreShown
            text: String(root.match.goals2 || 0)
            color: root.match.win1 ? "black" : "#ffffff"
            font: Fonts.dinRegular(root.textSize)
        }
    }
    Text {
        anchors.centerIn: parent
        visible: !!root.match.visible1 && !!root.match.visible2
        text: "vs"
        color: "#ffffff"
        font: Fonts.dinRegular(root.textSize)
    }
}
