import QtQuick
import Zorv.Ui

// The final across the middle of the bracket: each finalist's name and badge beside the centre
// circle, the scores at the outer ends once played (the winner's white, the loser's a muted grey
// that still reads on the dark page), "vs" between them while both are known. A long name shrinks
// so that its score stays on screen.
Item {
    id: root

    property var match: ({})
    readonly property real textSize: Math.max(1, root.height * 0.0355)
    readonly property bool scoreShown: !!root.match.scoreVisible
    readonly property color loserColor: "#9aa3b5"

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
            id: badge1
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
            width: Math.max(0, Math.min(implicitWidth, left.width - badge1.width - (goals1.visible ? goals1.width + left.spacing : 0) - left.spacing))
            visible: !!root.match.visible1
            text: root.match.name1 || ""
            textFormat: Text.PlainText
            color: "#ffffff"
            font: Fonts.dinRegular(root.textSize)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, root.textSize * 0.1)
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            id: goals1
            objectName: "finalGoals1"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.scoreShown
            text: String(root.match.goals1 || 0)
            color: root.match.win1 ? "#ffffff" : root.loserColor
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
            id: badge2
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
            width: Math.max(0, Math.min(implicitWidth, right.width - badge2.width - (goals2.visible ? goals2.width + right.spacing : 0) - right.spacing))
            visible: !!root.match.visible2
            text: root.match.name2 || ""
            textFormat: Text.PlainText
            color: "#ffffff"
            font: Fonts.dinRegular(root.textSize)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, root.textSize * 0.1)
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            id: goals2
            objectName: "finalGoals2"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.scoreShown
            text: String(root.match.goals2 || 0)
            color: root.match.win1 ? root.loserColor : "#ffffff"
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
