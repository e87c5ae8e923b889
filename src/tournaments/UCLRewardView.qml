import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards

// One reward tier as a wide row: its name and picture on the left, the points it needs and its
// three prizes on the right. Every size follows the row's height.
Item {
    id: root

    // {name, img, prizes: three reward views, fromWins (optional)}
    property var reward: ({})
    readonly property bool hasPoints: root.reward.fromWins !== undefined && root.reward.fromWins !== null

    // A prize's picture alone: its name stands once, in the line under it.
    function pictureOf(view) {
        const picture = {}
        for (const key in view)
            picture[key] = view[key]
        picture.showName = false
        return picture
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#101a3a"
        border.color: "#3a4a8a"
    }
    Column {
        id: left
        width: root.width * 0.35
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.height * 0.05
        Text {
            x: 10
            width: parent.width - 20
            text: (root.reward.name || "").toUpperCase()
            color: "white"
            style: Text.Raised
            styleColor: "black"
            font.family: Fonts.dinRegular(10).family
            font.pixelSize: Math.max(1, root.height * 0.16)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, root.height * 0.08)
            elide: Text.ElideNone
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            height: root.height * 0.5
            width: height
            fillMode: Image.PreserveAspectFit
            source: root.reward.img ? "image://art/" + root.reward.img : ""
            sourceSize.width: Math.round(Math.max(1, width))
            sourceSize.height: Math.round(Math.max(1, height))
        }
    }
    Column {
        anchors.left: left.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Text {
            objectName: "pointsLine"
            visible: root.hasPoints
            width: parent.width - root.height * 0.2
            x: root.height * 0.1
            topPadding: root.height * 0.04
            bottomPadding: root.height * 0.04
            horizontalAlignment: Text.AlignRight
            text: root.hasPoints && root.reward.fromWins !== 0 ? (root.reward.fromWins + (root.reward.fromWins === 1 ? " point" : " points")).toUpperCase() : ""
            color: "white"
            style: Text.Raised
            styleColor: "black"
            font.family: Fonts.dinRegular(10).family
            font.pixelSize: Math.max(1, root.height * 0.12)
        }
        Row {
            width: root.width * 0.65
            readonly property real gap: (width - 3 * root.width * 0.12) / 4
            spacing: gap
            leftPadding: gap
            Repeater {
                model: root.reward.prizes || []
                Column {
                    required property var modelData
                    width: root.width * 0.12
                    spacing: 5
                    RewardItemView {
                        width: parent.width
                        height: root.height * 0.45
                        reward: root.pictureOf(modelData)
                    }
                    Text {
                        objectName: "prizeName"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.name || ""
                        color: "white"
                        style: Text.Raised
                        styleColor: "black"
                        font.family: Fonts.dinRegular(10).family
                        font.pixelSize: Math.max(1, root.height * 0.1)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.max(1, root.height * 0.01)
                    }
                }
            }
        }
    }
}
